// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/memory_files.h"

#include <algorithm>

namespace vexo::fuzz {

namespace {

const FileError kMissing{"No such file or directory"};
const FileError kNotOpen{"Bad file descriptor"};

}  // namespace

FileFailure MemoryFiles::openToRead(const std::string& path, FileHandle& file) {
    if (!files.count(path)) return kMissing;
    file = next_++;
    open_[file] = {path, 0};
    return std::nullopt;
}

FileFailure MemoryFiles::read(FileHandle file, char* buffer, std::size_t size, std::size_t& got) {
    auto it = open_.find(file);
    if (it == open_.end()) return kNotOpen;
    const std::string& bytes = files[it->second.path];
    got = std::min(size, bytes.size() - std::min(bytes.size(), it->second.position));
    std::copy_n(bytes.data() + it->second.position, got, buffer);
    it->second.position += got;
    return std::nullopt;
}

FileFailure MemoryFiles::inspect(const std::string& path, FileFacts& facts) {
    facts = {};
    facts.exists = facts.regular = files.count(path) > 0;
    return std::nullopt;
}

FileFailure MemoryFiles::resolveLinks(const std::string& path, std::string& target) {
    target = path;
    return std::nullopt;
}

FileFailure MemoryFiles::makeFolders(const std::string&) {
    return std::nullopt;
}

FileFailure MemoryFiles::createTemporary(const std::string& target, const std::optional<unsigned>&,
                                         FileHandle& file, std::string& temporary) {
    temporary = target + ".saving";
    files[temporary].clear();
    return openToWrite(temporary, true, file);
}

FileFailure MemoryFiles::openToWrite(const std::string& path, bool truncate, FileHandle& file) {
    if (!files.count(path)) return kMissing;
    if (truncate) files[path].clear();
    file = next_++;
    open_[file] = {path, 0};
    return std::nullopt;
}

FileFailure MemoryFiles::openToAppend(const std::string& path, FileHandle& file) {
    files[path];
    file = next_++;
    open_[file] = {path, 0};
    return std::nullopt;
}

FileFailure MemoryFiles::write(FileHandle file, const char* data, std::size_t size) {
    auto it = open_.find(file);
    if (it == open_.end()) return kNotOpen;
    files[it->second.path].append(data, size);
    return std::nullopt;
}

FileFailure MemoryFiles::flush(FileHandle file) {
    return open_.count(file) ? std::nullopt : FileFailure(kNotOpen);
}

FileFailure MemoryFiles::close(FileHandle file) {
    return open_.erase(file) ? std::nullopt : FileFailure(kNotOpen);
}

FileFailure MemoryFiles::rename(const std::string& from, const std::string& to) {
    auto it = files.find(from);
    if (it == files.end()) return kMissing;
    files[to] = std::move(it->second);
    files.erase(from);
    return std::nullopt;
}

// Every name is durable at once in memory.
FileFailure MemoryFiles::syncFolder(const std::string&) {
    return std::nullopt;
}

void MemoryFiles::remove(const std::string& path) {
    files.erase(path);
}

// Every file lies directly in its folder: the files are named by their whole path.
FileFailure MemoryFiles::listFolder(const std::string& folder, std::vector<FolderEntry>& entries) {
    entries.clear();
    for (const auto& [path, bytes] : files) {
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
            path.find('/', folder.size()) == std::string::npos)
            entries.push_back({path.substr(folder.size()), true});
    }
    return std::nullopt;
}

}  // namespace vexo::fuzz

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>

#include "core/data/file_system.h"

namespace vexo::test {

// Files in memory that tell what was written from what was synced, and a crash: after step
// number `crashAfter` (counted from 0 over every call) each call fails and changes nothing, as
// if the program had died there. What a killed program leaves is `written`; what a power cut
// leaves is `synced` (the bytes of each file up to its last sync; creating and renaming files
// are taken as durable, in their order).
class CrashFileSystem : public FileSystem {
public:
    struct File {
        std::string written, synced;
    };
    std::map<std::string, File> files;
    long crashAfter = -1;  // none

    bool crashed() const { return crashAfter >= 0 && steps_ > crashAfter; }
    long steps() const { return steps_; }

    // The files as a killed program or a power cut leaves them, for the next start.
    std::map<std::string, File> afterKill() const {
        std::map<std::string, File> left;
        for (const auto& [path, file] : files) left[path] = {file.written, file.written};
        return left;
    }
    std::map<std::string, File> afterPowerCut() const {
        std::map<std::string, File> left;
        for (const auto& [path, file] : files) left[path] = {file.synced, file.synced};
        return left;
    }

    FileFailure openToRead(const std::string& path, FileHandle& file) override {
        if (FileFailure f = step()) return f;
        if (!files.count(path)) return kMissing;
        return openHandle(path, file);
    }
    FileFailure read(FileHandle file, char* buffer, std::size_t size, std::size_t& got) override {
        if (FileFailure f = step()) return f;
        Open& open = open_.at(file);
        const std::string& bytes = files[open.path].written;
        got = std::min(size, bytes.size() - std::min(bytes.size(), open.position));
        bytes.copy(buffer, got, open.position);
        open.position += got;
        return std::nullopt;
    }
    FileFailure inspect(const std::string& path, FileFacts& facts) override {
        if (FileFailure f = step()) return f;
        facts = {};
        facts.exists = facts.regular = files.count(path) > 0;
        return std::nullopt;
    }
    FileFailure resolveLinks(const std::string& path, std::string& target) override {
        if (FileFailure f = step()) return f;
        target = path;
        return std::nullopt;
    }
    FileFailure makeFolders(const std::string&) override { return step(); }
    FileFailure createTemporary(const std::string& target, const std::optional<unsigned>&,
                                FileHandle& file, std::string& temporary) override {
        if (FileFailure f = step()) return f;
        temporary = target + ".saving";
        files[temporary] = {};
        return openHandle(temporary, file);
    }
    FileFailure openToWrite(const std::string& path, bool truncate, FileHandle& file) override {
        if (FileFailure f = step()) return f;
        if (!files.count(path)) return kMissing;
        if (truncate) files[path].written.clear();
        return openHandle(path, file);
    }
    FileFailure openToAppend(const std::string& path, FileHandle& file) override {
        if (FileFailure f = step()) return f;
        files[path];
        return openHandle(path, file);
    }
    FileFailure write(FileHandle file, const char* data, std::size_t size) override {
        if (FileFailure f = step()) return f;
        files[open_.at(file).path].written.append(data, size);
        return std::nullopt;
    }
    FileFailure flush(FileHandle file) override {
        if (FileFailure f = step()) return f;
        File& f = files[open_.at(file).path];
        f.synced = f.written;
        return std::nullopt;
    }
    FileFailure close(FileHandle file) override {
        FileFailure f = step();
        open_.erase(file);
        return f;
    }
    FileFailure rename(const std::string& from, const std::string& to) override {
        if (FileFailure f = step()) return f;
        auto it = files.find(from);
        if (it == files.end()) return kMissing;
        files[to] = it->second;
        files.erase(from);
        return std::nullopt;
    }
    void remove(const std::string& path) override {
        if (!crashed()) files.erase(path);
    }
    FileFailure listFolder(const std::string& folder, std::vector<FolderEntry>& entries) override {
        if (FileFailure f = step()) return f;
        entries.clear();
        for (const auto& [path, file] : files) {
            if (path.rfind(folder, 0) == 0 && path.find('/', folder.size()) == std::string::npos)
                entries.push_back({path.substr(folder.size()), true});
        }
        return std::nullopt;
    }

private:
    struct Open {
        std::string path;
        std::size_t position = 0;
    };
    inline static const FileError kMissing{"No such file or directory"};

    FileFailure step() {
        if (crashed()) return FileError{"Crashed"};
        ++steps_;
        return std::nullopt;
    }
    FileFailure openHandle(const std::string& path, FileHandle& file) {
        file = next_++;
        open_[file] = {path, 0};
        return std::nullopt;
    }

    std::map<FileHandle, Open> open_;
    FileHandle next_ = 1;
    long steps_ = 0;
};

}  // namespace vexo::test

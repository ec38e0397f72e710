// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/data/file_system.h"

namespace vexo::test {

// Files in memory that tell what was written from what is on the disk, and a crash: after step
// number `crashAfter` (counted from 0 over every call) each call fails and changes nothing, as
// if the program had died there. A killed program leaves every name as it stands, with all that
// was written to its file. A power cut leaves each file's bytes up to its last sync, and the
// names of a folder as its last sync left them: a rename into a folder, or a file made or
// removed in it, is durable only once the folder is synced, and the folders reach the disk
// independently of one another, but for a rename from one folder into another, which reaches
// both or neither (it is one change of the disk). Every file lies directly in its folder and is
// named by its whole path (its folder ends at the last / or \); a file made to append to is
// synced into its folder at once, as the seam says.
class CrashFileSystem : public FileSystem {
public:
    struct File {
        std::string written, synced;
        auto operator<=>(const File&) const = default;
    };
    using Files = std::map<std::string, File>;  // by path

    CrashFileSystem() = default;
    // The files as a previous run left them, on the disk.
    explicit CrashFileSystem(const Files& left) {
        for (const auto& [path, file] : left) {
            names_[path] = durable_[path] = next_;
            inodes_[next_++] = file;
        }
    }

    long crashAfter = -1;  // none

    bool crashed() const { return crashAfter >= 0 && steps_ > crashAfter; }
    long steps() const { return steps_; }

    // What a killed program leaves, for the next start.
    Files afterKill() const {
        Files left;
        for (const auto& [path, inode] : names_) {
            const std::string& bytes = inodes_.at(inode).written;
            left[path] = {bytes, bytes};
        }
        return left;
    }
    // Every state a power cut can leave: each folder with its names as of its last sync, or with
    // all of its changes since, whatever the others reached (but those a rename ties to it).
    std::vector<Files> afterPowerCut() const {
        std::set<std::string> paths;
        std::map<std::string, int> group;  // of each folder with changes since its sync
        for (const auto& [path, inode] : names_) paths.insert(path);
        for (const auto& [path, inode] : durable_) paths.insert(path);
        for (const std::string& path : paths) {
            if (inodeOf(names_, path) != inodeOf(durable_, path))
                group.emplace(folderOf(path), static_cast<int>(group.size()));
        }
        for (const auto& [from, to] : movedBetween_) {
            if (!group.count(from) || !group.count(to)) continue;
            const int merged = group[to], into = group[from];
            for (auto& [folder, g] : group) g = g == merged ? into : g;
        }
        std::set<Files> states;
        for (unsigned reached = 0; reached < (1u << group.size()); ++reached) {
            Files left;
            for (const std::string& path : paths) {
                const auto at = group.find(folderOf(path));
                const bool now = at != group.end() && (reached >> at->second) & 1;
                const long inode = inodeOf(now ? names_ : durable_, path);
                if (inode == kNone) continue;
                const std::string& bytes = inodes_.at(inode).synced;
                left[path] = {bytes, bytes};
            }
            states.insert(std::move(left));
        }
        return {states.begin(), states.end()};
    }

    FileFailure openToRead(const std::string& path, FileHandle& file) override {
        if (FileFailure f = step()) return f;
        if (!names_.count(path)) return kMissing;
        return openHandle(names_.at(path), file);
    }
    FileFailure read(FileHandle file, char* buffer, std::size_t size, std::size_t& got) override {
        if (FileFailure f = step()) return f;
        Open& open = open_.at(file);
        const std::string& bytes = inodes_.at(open.inode).written;
        got = std::min(size, bytes.size() - std::min(bytes.size(), open.position));
        bytes.copy(buffer, got, open.position);
        open.position += got;
        return std::nullopt;
    }
    FileFailure inspect(const std::string& path, FileFacts& facts) override {
        if (FileFailure f = step()) return f;
        facts = {};
        facts.exists = facts.regular = names_.count(path) > 0;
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
        return openHandle(make(temporary), file);
    }
    FileFailure openToWrite(const std::string& path, bool truncate, FileHandle& file) override {
        if (FileFailure f = step()) return f;
        if (!names_.count(path)) return kMissing;
        if (truncate) inodes_.at(names_.at(path)).written.clear();
        return openHandle(names_.at(path), file);
    }
    FileFailure openToAppend(const std::string& path, FileHandle& file) override {
        if (FileFailure f = step()) return f;
        if (!names_.count(path)) {
            make(path);
            syncNames(folderOf(path));
        }
        return openHandle(names_.at(path), file);
    }
    FileFailure write(FileHandle file, const char* data, std::size_t size) override {
        if (FileFailure f = step()) return f;
        inodes_.at(open_.at(file).inode).written.append(data, size);
        return std::nullopt;
    }
    FileFailure flush(FileHandle file) override {
        if (FileFailure f = step()) return f;
        File& f = inodes_.at(open_.at(file).inode);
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
        auto it = names_.find(from);
        if (it == names_.end()) return kMissing;
        names_[to] = it->second;
        names_.erase(it);
        if (folderOf(from) != folderOf(to)) movedBetween_.insert({folderOf(from), folderOf(to)});
        return std::nullopt;
    }
    FileFailure syncFolder(const std::string& folder) override {
        if (FileFailure f = step()) return f;
        syncNames(folder.empty() || folderOf(folder) == folder ? folder : folder + '/');
        return std::nullopt;
    }
    void remove(const std::string& path) override {
        if (!crashed()) names_.erase(path);
    }
    FileFailure listFolder(const std::string& folder, std::vector<FolderEntry>& entries) override {
        if (FileFailure f = step()) return f;
        entries.clear();
        for (const auto& [path, inode] : names_) {
            if (path.size() > folder.size() && folderOf(path) == folder)
                entries.push_back({path.substr(folder.size()), true});
        }
        return std::nullopt;
    }

private:
    struct Open {
        long inode;
        std::size_t position = 0;
    };
    static constexpr long kNone = -1;
    inline static const FileError kMissing{"No such file or directory"};

    static std::string folderOf(const std::string& path) {
        return path.substr(0, path.find_last_of("/\\") + 1);
    }
    static long inodeOf(const std::map<std::string, long>& names, const std::string& path) {
        const auto it = names.find(path);
        return it == names.end() ? kNone : it->second;
    }

    FileFailure step() {
        if (crashed()) return FileError{"Crashed"};
        ++steps_;
        return std::nullopt;
    }
    // A new, empty file at path, in place of what was there.
    long make(const std::string& path) {
        inodes_[next_] = {};
        return names_[path] = next_++;
    }
    void syncNames(const std::string& folder) {
        std::erase_if(durable_, [&](const auto& entry) { return folderOf(entry.first) == folder; });
        for (const auto& [path, inode] : names_) {
            if (folderOf(path) == folder) durable_[path] = inode;
        }
    }
    FileFailure openHandle(long inode, FileHandle& file) {
        file = handles_++;
        open_[file] = {inode, 0};
        return std::nullopt;
    }

    std::map<long, File> inodes_;
    std::map<std::string, long> names_;                           // as the program sees them
    std::map<std::string, long> durable_;                         // as they are on the disk
    std::set<std::pair<std::string, std::string>> movedBetween_;  // folders a rename tied
    std::map<FileHandle, Open> open_;
    long next_ = 1;
    FileHandle handles_ = 1;
    long steps_ = 0;
};

}  // namespace vexo::test

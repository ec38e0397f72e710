// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>

#include "core/data/file_system.h"

namespace vexo::fuzz {

// Results files held in memory, behind the file layer's seam: the same reading, line splitting
// and writing code runs, without the system calls, so a campaign makes several times the runs.
class MemoryFiles : public FileSystem {
public:
    std::map<std::string, std::string> files;

    FileFailure openToRead(const std::string& path, FileHandle& file) override;
    FileFailure read(FileHandle file, char* buffer, std::size_t size, std::size_t& got) override;
    FileFailure inspect(const std::string& path, FileFacts& facts) override;
    FileFailure resolveLinks(const std::string& path, std::string& target) override;
    FileFailure makeFolders(const std::string& folder) override;
    FileFailure createTemporary(const std::string& target,
                                const std::optional<unsigned>& permissions, FileHandle& file,
                                std::string& temporary) override;
    FileFailure openToWrite(const std::string& path, bool truncate, FileHandle& file) override;
    FileFailure openToAppend(const std::string& path, FileHandle& file) override;
    FileFailure write(FileHandle file, const char* data, std::size_t size) override;
    FileFailure flush(FileHandle file) override;
    FileFailure close(FileHandle file) override;
    FileFailure rename(const std::string& from, const std::string& to) override;
    FileFailure syncFolder(const std::string& folder) override;
    void remove(const std::string& path) override;
    FileFailure listFolder(const std::string& folder, std::vector<FolderEntry>& entries) override;

private:
    struct Open {
        std::string path;
        std::size_t position = 0;
    };
    std::map<FileHandle, Open> open_;
    FileHandle next_ = 1;
};

}  // namespace vexo::fuzz

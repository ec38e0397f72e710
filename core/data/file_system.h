// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// Why a file operation failed, in the system's own words. `denied` marks a lack of permission:
// the one failure a save may get round by writing the file in place.
struct FileError {
    std::string reason;
    bool denied = false;
};
using FileFailure = std::optional<FileError>;

// A name in a folder, and whether it is a plain file there (no link, folder, pipe or device).
struct FolderEntry {
    std::string name;
    bool plainFile = false;
};

// An open file of the system.
using FileHandle = std::intptr_t;

// What stands at a path, links followed.
struct FileFacts {
    bool exists = false;
    bool regular = false;  // a plain file: no folder, pipe or device
    bool link = false;     // the path itself is a symbolic link (one that leads nowhere too)
    // The permission bits, kept for the file that replaces it; none where the system has none.
    std::optional<unsigned> permissions;
};

// The system calls of the results files, behind one seam: a POSIX and a Windows implementation,
// and in the tests one that fails any step on purpose or counts what was read.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Opens a regular file for reading and never blocks: a pipe, a device or a folder fails.
    virtual FileFailure openToRead(const std::string& path, FileHandle& file) = 0;
    // Reads up to size bytes; got is 0 at the end of the file.
    virtual FileFailure read(FileHandle file, char* buffer, std::size_t size, std::size_t& got) = 0;

    virtual FileFailure inspect(const std::string& path, FileFacts& facts) = 0;
    // The file a save replaces: path itself, or where the symbolic links at path lead.
    virtual FileFailure resolveLinks(const std::string& path, std::string& target) = 0;
    // Creates the folder and its parents where they are missing, each durable in its parent.
    virtual FileFailure makeFolders(const std::string& folder) = 0;
    // A new, empty file in the folder of target, to be renamed over it; with the given
    // permission bits, or those of a new file.
    virtual FileFailure createTemporary(const std::string& target,
                                        const std::optional<unsigned>& permissions,
                                        FileHandle& file, std::string& temporary) = 0;
    // Opens an existing regular file for writing; truncate empties it.
    virtual FileFailure openToWrite(const std::string& path, bool truncate, FileHandle& file) = 0;
    // Opens a regular file to write at its end, creating it where it is missing (for its user
    // alone, and its name durable in its folder); never blocks, and never follows a symbolic
    // link at path: a link there fails.
    virtual FileFailure openToAppend(const std::string& path, FileHandle& file) = 0;
    // Writes all of data.
    virtual FileFailure write(FileHandle file, const char* data, std::size_t size) = 0;
    // Makes what was written durable on the disk.
    virtual FileFailure flush(FileHandle file) = 0;
    virtual FileFailure close(FileHandle file) = 0;
    // Puts from in the place of to, replacing it. Where the system needs syncFolder for that,
    // the new name may not survive a power cut until the folder of to is synced.
    virtual FileFailure rename(const std::string& from, const std::string& to) = 0;
    // Makes the names in the folder durable on the disk: what was renamed into it, or created
    // or removed in it, survives a power cut once this returns.
    virtual FileFailure syncFolder(const std::string& folder) = 0;
    // Best effort: used to clean up after a failure.
    virtual void remove(const std::string& path) = 0;
    // What the folder holds, in no order, without "." and ".."; a missing folder holds nothing.
    virtual FileFailure listFolder(const std::string& folder,
                                   std::vector<FolderEntry>& entries) = 0;
};

// This system's implementation.
FileSystem& systemFileSystem();

// Reads the open file on from where it stands, a chunk at a time, and hands each chunk to take:
// until the file ends, a read fails, limit bytes were read or take returns false. No read asks
// for a byte beyond limit.
FileFailure readChunks(FileSystem& fs, FileHandle file, std::size_t limit,
                       const std::function<bool(std::string_view chunk)>& take);

// Appends at most limit bytes of the open file to bytes, and on a failure those read before it;
// more: the file holds some byte beyond them.
FileFailure readUpTo(FileSystem& fs, FileHandle file, std::size_t limit, std::string& bytes,
                     bool& more);

}  // namespace vexo

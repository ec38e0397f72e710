// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/data/file_system.h"

// How a file the program writes is replaced: the results files and the poster follow one rule.
namespace vexo {

// What a save to a path replaces.
struct SaveTarget {
    std::string path;  // the path itself, or the file its symbolic links lead to
    FileFacts facts;   // of that file; none exists for a new one
};

// What a save does with a symbolic link at its path.
enum class Links {
    WriteThrough,  // the file it leads to is replaced (the results files, the poster)
    Replace,       // the link itself is replaced, and what it leads to never looked at
};

// Finds and checks what a save to path would replace: a link is written through to the file
// it leads to, or replaced itself as a new file would be, and only a regular file its user may
// write, or a new file, is taken. A folder, a pipe or a device (or a link to one) is refused as
// "Not a regular file", without opening it, so nothing blocks. facts is filled in as far as it
// could be told.
FileFailure findSaveTarget(FileSystem& fs, const std::string& path, SaveTarget& target,
                           Links links = Links::WriteThrough);

// Writes content to the open temporary file, flushes it to disk, closes it and renames it over
// the target. Any failure removes the temporary and leaves the target as it was. The new name
// is durable only once syncFolderOf the target has returned.
FileFailure finishReplacement(FileSystem& fs, FileHandle temporaryFile,
                              const std::string& temporary, const SaveTarget& target,
                              const std::string& content);

// Syncs the folder that holds path, so that what was renamed into it or made in it survives a
// power cut before the next step relies on it.
FileFailure syncFolderOf(FileSystem& fs, const std::string& path);

// Replaces the target with content atomically and durably, through a temporary file beside it
// that keeps the old file's permission bits, and syncs the folder. Any failure leaves the old
// file as it was and no temporary, but for a failing sync of the folder: the new file then
// stands in its place, and may not survive a power cut.
FileFailure replaceFile(FileSystem& fs, const SaveTarget& target, const std::string& content);

// Writes, flushes and closes an open file; the first failure, with the file closed all the same.
FileFailure writeAndClose(FileSystem& fs, FileHandle file, const std::string& content);

}  // namespace vexo

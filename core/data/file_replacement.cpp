// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/file_replacement.h"

namespace vexo {

FileFailure findSaveTarget(FileSystem& fs, const std::string& path, SaveTarget& target,
                           Links links) {
    target = {path, {}};
    if (FileFailure failure = fs.inspect(path, target.facts)) return failure;
    if (links == Links::Replace && target.facts.link) {
        target.facts = {};
        return std::nullopt;
    }
    if (FileFailure failure = fs.resolveLinks(path, target.path)) return failure;
    if (!target.facts.exists) return std::nullopt;
    if (!target.facts.regular) return FileError{"Not a regular file"};
    // A save opens the file for writing: a file its user may not write stays as it is.
    FileHandle probe{};
    if (FileFailure failure = fs.openToWrite(target.path, false, probe)) return failure;
    return fs.close(probe);
}

FileFailure writeAndClose(FileSystem& fs, FileHandle file, const std::string& content) {
    FileFailure failure = fs.write(file, content.data(), content.size());
    if (!failure) failure = fs.flush(file);
    FileFailure closing = fs.close(file);
    return failure ? failure : closing;
}

FileFailure finishReplacement(FileSystem& fs, FileHandle temporaryFile,
                              const std::string& temporary, const SaveTarget& target,
                              const std::string& content) {
    FileFailure failure = writeAndClose(fs, temporaryFile, content);
    if (!failure) failure = fs.rename(temporary, target.path);
    if (failure) fs.remove(temporary);
    return failure;
}

FileFailure syncFolderOf(FileSystem& fs, const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return fs.syncFolder(separator == std::string::npos ? "." : path.substr(0, separator + 1));
}

FileFailure replaceFile(FileSystem& fs, const SaveTarget& target, const std::string& content) {
    FileHandle file{};
    std::string temporary;
    if (FileFailure failure =
            fs.createTemporary(target.path, target.facts.permissions, file, temporary))
        return failure;
    if (FileFailure failure = finishReplacement(fs, file, temporary, target, content))
        return failure;
    return syncFolderOf(fs, target.path);
}

}  // namespace vexo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/results_file.h"

#include <algorithm>
#include <cstring>

#include "core/data/file_replacement.h"
#include "core/data/file_system.h"
#include "core/data/utf8.h"

namespace vexo {

namespace {

// Raw bytes kept of a line: a box's worth and the rest of a character that straddles the cut,
// so that the cut falls before that character and does not break it into U+FFFD.
constexpr std::size_t kKeptLineBytes = kMaxBoxBytes + 3;

// The first CR or LF in [from, to), or to.
const char* lineEnd(const char* from, const char* to) {
    const std::size_t size = static_cast<std::size_t>(to - from);
    const void* lf = std::memchr(from, '\n', size);
    const std::size_t before =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - from) : size;
    const void* cr = std::memchr(from, '\r', before);
    return static_cast<const char*>(cr ? cr : lf ? lf : to);
}

std::string boxTextOf(const std::string& raw) {
    return fitToBox(sanitizeUtf8(raw));
}

}  // namespace

std::vector<std::string> readResultLines(FileSystem& fs, const std::string& path,
                                         std::size_t maxLines) {
    std::vector<std::string> lines;
    FileHandle file{};
    if (maxLines == 0 || fs.openToRead(path, file)) return lines;

    const std::size_t budget = maxLines * kMaxScanBytesPerLine;
    std::size_t scanned = 0;
    std::string line;
    bool inLine = false;   // some byte of the current line was read
    bool afterCr = false;  // the previous byte was a CR, so an LF now belongs to it
    auto finishLine = [&] {
        lines.push_back(boxTextOf(line));
        line.clear();
        inLine = false;
    };
    // Splits a chunk into lines; true while more lines are wanted.
    const auto scan = [&](std::string_view chunk) {
        scanned += chunk.size();
        const char* const buffer = chunk.data();
        for (std::size_t i = 0; i < chunk.size() && lines.size() < maxLines; ++i) {
            const char c = buffer[i];
            if (afterCr) {
                afterCr = false;
                if (c == '\n') continue;
            }
            if (c == '\r' || c == '\n') {
                afterCr = c == '\r';
                finishLine();
                continue;
            }
            inLine = true;
            // Copy up to the line's end or what is kept of a line at once; skip the rest.
            const char* end = lineEnd(buffer + i, buffer + chunk.size());
            const std::size_t run = static_cast<std::size_t>(end - (buffer + i));
            const std::size_t room = kKeptLineBytes - line.size();
            line.append(buffer + i, std::min(run, room));
            i += run - 1;
        }
        return lines.size() < maxLines;
    };
    const bool failed = readChunks(fs, file, budget, scan).has_value();
    fs.close(file);
    // A last line counts only when the file ends in it: one the budget stopped in is cut short
    // and left out, as a short file's missing lines are, so a cut "15" never loads as "1".
    if (inLine && lines.size() < maxLines && !failed && scanned < budget) finishLine();
    return lines;
}

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

SaveFailure failureOf(const FileError& error, SaveFailure::OldFile oldFile) {
    return {error.reason, oldFile};
}

// The fallback where the folder takes no new file: the file itself is rewritten, not atomically.
std::optional<SaveFailure> writeInPlace(FileSystem& fs, const std::string& target,
                                        const std::string& content) {
    FileHandle file{};
    if (FileFailure failure = fs.openToWrite(target, true, file))
        return failureOf(*failure, SaveFailure::OldFile::Kept);
    if (FileFailure failure = writeAndClose(fs, file, content))
        return failureOf(*failure, SaveFailure::OldFile::Damaged);
    return std::nullopt;
}

}  // namespace

std::string resultsFileContent(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += "\r\n";
    }
    return content;
}

std::optional<SaveFailure> writeResultsFile(FileSystem& fs, const std::string& path,
                                            const std::string& content) {
    using OldFile = SaveFailure::OldFile;
    // Where even a look at the file fails, the message cannot tell whether an old file stays.
    SaveTarget target;
    const FileFailure refused = findSaveTarget(fs, path, target);
    const OldFile untouched = target.facts.exists ? OldFile::Kept : OldFile::None;
    if (refused) return failureOf(*refused, untouched);
    const std::string folder = folderOf(path);
    if (!target.facts.exists && !folder.empty()) {
        if (FileFailure failure = fs.makeFolders(folder)) return failureOf(*failure, untouched);
    }

    FileHandle file{};
    std::string temporary;
    if (FileFailure failure =
            fs.createTemporary(target.path, target.facts.permissions, file, temporary)) {
        if (failure->denied && target.facts.exists) return writeInPlace(fs, target.path, content);
        return failureOf(*failure, untouched);
    }
    if (FileFailure failure = finishReplacement(fs, file, temporary, target, content))
        return failureOf(*failure, untouched);
    if (FileFailure failure = syncFolderOf(fs, target.path))
        return failureOf(*failure, OldFile::Replaced);
    return std::nullopt;
}

}  // namespace vexo

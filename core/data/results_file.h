// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/file_system.h"
#include "core/data/utf8.h"

namespace vexo {

// How far a load reads at most, for each line it wants.
inline constexpr std::size_t kMaxScanBytesPerLine = std::size_t{1} << 20;

// Reads at most maxLines lines of a results file. A line ends at CR LF, LF or a lone CR; a last
// line without an end counts too. Bytes that are not UTF-8 become U+FFFD, and a longer line is
// cut between two characters to what a box holds. At most maxLines * kMaxScanBytesPerLine bytes
// are read, so any file loads in bounded time and memory; the lines end before a line whose end
// that budget does not reach, which is never loaded in part. Only a regular file is read, and
// opening never blocks: a missing or unreadable file, a folder, a pipe or a device give no
// lines; a read error ends the list where it happened. The file is closed before this returns.
std::vector<std::string> readResultLines(FileSystem& fs, const std::string& path,
                                         std::size_t maxLines);

// Why a save failed, and what became of the file it was to replace.
struct SaveFailure {
    enum class OldFile {
        None,      // there was none, or it could not be told
        Kept,      // it is as it was, byte for byte
        Damaged,   // it was being written in place and may be incomplete
        Replaced,  // the new file stands in its place, but may not survive a power cut
    };
    std::string reason;
    OldFile oldFile = OldFile::None;
};

// Writes the file's whole content, given as it is to be written. It goes to a temporary file beside
// the file (or beside where its symbolic link leads), flushed to disk and renamed over it, with the
// old file's permission bits, and the folder is synced; any failure leaves the old file as it was
// and no temporary behind, but for that last sync, which leaves the new file in place. A file its
// user may not write is left alone. Where only the folder forbids the temporary, the file is
// written in place: then, and only then, a failure half way can damage it. Creates the folder if it
// is missing.
std::optional<SaveFailure> writeResultsFile(FileSystem& fs, const std::string& path,
                                            const std::string& content);
// A results file's content: every line followed by CR LF.
std::string resultsFileContent(const std::vector<std::string>& lines);

}  // namespace vexo

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/utf8.h"

namespace vexo {

// The longest line a load reads: what a score box holds.
inline constexpr std::size_t kMaxLineBytes = kMaxBoxBytes;
// How far a load reads at most, for each line it wants: longer lines are cut and skipped.
inline constexpr std::size_t kMaxScanBytesPerLine = std::size_t{1} << 20;

// Reads at most maxLines lines of a results file. A line ends at CR LF, LF or a lone CR; a last
// line without an end counts too. Longer lines are cut to kMaxLineBytes, and at most
// maxLines * kMaxScanBytesPerLine bytes are read, so any file loads in bounded time and memory.
// Bytes that are not UTF-8 become U+FFFD. A missing or unreadable file gives no lines; a read
// error ends the list where it happened. The file is closed before this returns.
std::vector<std::string> readResultLines(const std::string& path, std::size_t maxLines);

// Writes every line followed by CR LF, atomically: a temporary file in the same folder, flushed
// to disk, then renamed over the old file; on any failure the old file stays as it was and no
// temporary is left. Creates the folder if it is missing. Returns the reason of a failure.
std::optional<std::string> writeResultLines(const std::string& path,
                                            const std::vector<std::string>& lines);

}  // namespace vexo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vexo {

// The text with every byte that does not belong to a well-formed UTF-8 sequence replaced by
// U+FFFD, so that the core and the views always hold the same characters.
std::string sanitizeUtf8(std::string_view bytes);

// The most a score box holds, in UTF-8 bytes: within a single-line text box's 32767 characters
// whatever the characters, and within what a load reads back of a line.
inline constexpr std::size_t kMaxBoxBytes = 32767;

// The text as a score box holds it: one line, so a line break (pasted, say) becomes a blank,
// and at most kMaxBoxBytes, cut between two characters. Each box is one line of its file.
std::string fitToBox(std::string text);

// The most bytes of an excerpt, "…" included.
inline constexpr std::size_t kMaxExcerptBytes = 80;

// A piece of a file's text that a message may quote: whole if it takes at most kMaxExcerptBytes,
// else cut between two characters and ended with "…"; each control character (a line break, an
// escape sequence of a terminal) and each byte outside a well-formed sequence shown as "?".
std::string excerpt(std::string_view text);

}  // namespace vexo

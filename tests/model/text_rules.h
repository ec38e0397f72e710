// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The model's reading of texts: scores, the numbers of knockout boxes, box capacity and the lines
// of a results file.
namespace vexo::model {

// Exactly one of "0" to "9".
bool isScore(std::string_view text);

// What a score box keeps of a text: one line (a line break becomes a blank), at most 32767
// bytes, cut before a character that would not fit whole.
std::string fitted(std::string text);

// The number a knockout box holds: blanks (space, tab) skipped anywhere, an optional leading
// sign, then digits up to the first other character; no number reads as 0. Compared exactly,
// whatever the length of the digits.
int compareNumbers(std::string_view a, std::string_view b);

// The first `wanted` lines of a results file: a line ends at CR LF, LF or a lone CR, a last line
// without an end counts when it holds anything, and a line keeps at most 32767 bytes.
std::vector<std::string> fileLines(const std::string& bytes, std::size_t wanted);

}  // namespace vexo::model

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/data/tournament.h"

// What the help window says of the championship shown.
namespace vexo {

// 2000's fixed nine lines (kHelpText); for any other championship its paragraphs, each a line of
// its own that begins with three blanks, every line ended by CR LF.
std::string helpText(const Tournament& tournament);

// The paragraphs of another championship's help, in order, as the text shows them without their
// indent: its stages and their keys, the choice of a championship, penalties, the poster, the
// colours of the standings, loading and saving, the time of the kick-offs.
std::vector<std::string> helpParagraphs(const Tournament& tournament);

}  // namespace vexo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/app/championship.h"

// What the windows say beyond the championship's fixed tables. The windows of a championship
// other than 2000 name it, by its banner's title ("ЧМ 2014"), so that those of two championships
// open together are told apart; 2000's say what they always said.
namespace vexo {

// The 2000 championship, the program's own: its windows keep their texts.
bool isEuro2000(const Tournament& tournament);

// A stage window's caption: "Группа A · ЧМ 2014"; 2000's the stage's own.
std::string stageCaption(const Tournament& tournament, StageId stage);
// The help window's caption: "Help · ЧМ 2014"; 2000's "Help".
std::string helpCaption(const Tournament& tournament);

// Whether the final's window has a line for the champion: every championship's but 2000's.
bool namesChampion(const Tournament& tournament);
// The line below the final's match once it is decided, both finalists known: "Чемпион:
// Германия". Empty until then, and always for 2000, whose final window shows no such line.
std::string championLine(const Championship& core);

// Beside a match whose winner or loser a later slot names by its number: "Матч 49"; empty in
// a round whose matches no slot names so (2000's "I" to "IV", "A" and "B").
std::string matchNumberText(const Tournament& tournament, StageId round, int match);

}  // namespace vexo

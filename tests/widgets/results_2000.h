// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "core/app/euro2000_names.h"
#include "core/data/stage.h"

// The championship as it was played, with the tables and places worked out by hand: what the
// windows must show once these scores are typed.
namespace vexo::test {

struct TeamShown {
    const char* name;
    const char* flag;  // resource name of the flag picture
};

// One standings row as its labels read: lebV, lebN, lebP, lebG, lebO, LebM (the place and,
// once a group is played, its fate's sign).
struct StandingShown {
    const char* won;
    const char* drawn;
    const char* lost;
    const char* goals;
    const char* points;
    const char* place;
};

struct GroupPlayed {
    StageId group;
    const char* title;
    std::array<TeamShown, 4> teams;
    std::array<const char*, 12> scores;  // Text0(0), Text1(0), Text0(1), ... in fixture order
    std::array<StandingShown, 4> standings;
};

inline const std::array<GroupPlayed, 4> kGroupsPlayed = {{
    {e2000::GroupA,
     "Группа A",
     {{{"Германия", "de"}, {"Румыния", "ro"}, {"Португалия", "pt"}, {"Англия", "en"}}},
     {"1", "1", "3", "2", "0", "1", "1", "0", "3", "0", "2", "3"},
     {{{"0", "1", "2", "1 : 5", "1", "4×"},
       {"1", "1", "1", "4 : 4", "4", "2√"},
       {"3", "0", "0", "7 : 2", "9", "1√"},
       {"1", "0", "2", "5 : 6", "3", "3×"}}}},
    {e2000::GroupB,
     "Группа B",
     {{{"Бельгия", "be"}, {"Швеция", "se"}, {"Турция", "tr"}, {"Италия", "it"}}},
     {"2", "1", "1", "2", "2", "0", "0", "0", "2", "0", "2", "1"},
     {{{"1", "0", "2", "2 : 5", "3", "3×"},
       {"0", "1", "2", "2 : 4", "1", "4×"},
       {"1", "1", "1", "3 : 2", "4", "2√"},
       {"3", "0", "0", "6 : 2", "9", "1√"}}}},
    // Yugoslavia and Norway: equal points and difference, more goals for Yugoslavia.
    {e2000::GroupC,
     "Группа C",
     {{{"Испания", "es"}, {"Норвегия", "no"}, {"Югославия", "yu"}, {"Словения", "si"}}},
     {"0", "1", "3", "3", "1", "2", "0", "1", "3", "4", "0", "0"},
     {{{"2", "0", "1", "6 : 5", "6", "1√"},
       {"1", "1", "1", "1 : 1", "4", "3×"},
       {"1", "1", "1", "7 : 7", "4", "2√"},
       {"0", "2", "1", "4 : 5", "2", "4×"}}}},
    {e2000::GroupD,
     "Группа D",
     {{{"Франция", "fr"}, {"Дания", "dk"}, {"Голландия", "nl"}, {"Чехия", "cz"}}},
     {"3", "0", "1", "0", "0", "3", "1", "2", "3", "2", "2", "0"},
     {{{"2", "0", "1", "7 : 4", "6", "2√"},
       {"0", "0", "3", "0 : 8", "0", "4×"},
       {"3", "0", "0", "7 : 2", "9", "1√"},
       {"1", "0", "2", "3 : 3", "3", "3×"}}}},
}};

struct KnockoutPlayed {
    StageId stage;
    const char* title;
    std::array<const char*, 8> seeds;   // the seed label beside each slot
    std::array<TeamShown, 8> teams;     // who the slots hold once the stage before is played
    std::array<const char*, 16> boxes;  // txt1(0..3), txt2(0..3), ...: score, score, penalties
};

inline const std::array<KnockoutPlayed, 3> kKnockoutsPlayed = {{
    {e2000::Quarter,
     "1/4 Финала",
     {"B2", "A1", "B1", "A2", "C2", "D1", "C1", "D2"},
     {{{"Турция", "tr"},
       {"Португалия", "pt"},
       {"Италия", "it"},
       {"Румыния", "ro"},
       {"Югославия", "yu"},
       {"Голландия", "nl"},
       {"Испания", "es"},
       {"Франция", "fr"}}},
     {"0", "2", "", "", "2", "0", "", "", "1", "6", "", "", "1", "2", "", ""}},
    // The first semi-final went to penalties.
    {e2000::Semi,
     "1/2 Финала",
     {"II", "III", "I", "IV"},
     {{{"Италия", "it"}, {"Голландия", "nl"}, {"Португалия", "pt"}, {"Франция", "fr"}}},
     {"0", "0", "3", "1", "1", "2", "", ""}},
    {e2000::Final,
     "Финал",
     {"A", "B"},
     {{{"Италия", "it"}, {"Франция", "fr"}}},
     {"1", "2", "", ""}},
}};

// The stage's results file as its Save writes these texts: one line each, ended by CR LF.
template <class Texts>
std::string resultsFile(const Texts& texts) {
    std::string file;
    for (const char* text : texts) file += std::string(text) + "\r\n";
    return file;
}

}  // namespace vexo::test

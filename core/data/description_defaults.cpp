// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/description_defaults.h"

#include <algorithm>
#include <set>

namespace vexo {

namespace {

// "1/4" for four matches, empty for the final: the part of the championship left, which also
// names the round's window and its results file.
std::string partLeft(std::size_t matches) {
    return matches > 1 ? "1/" + std::to_string(matches) : std::string();
}

}  // namespace

StageTexts defaultGroupTexts(const std::string& letter) {
    return {"Группа " + letter, "Группа " + letter, "ГРУППА " + letter,
            "VexoRez" + letter + ".txt"};
}

bool fedByLosers(const RoundEntry& round) {
    return std::all_of(round.matches.begin(), round.matches.end(), [](const MatchEntry& m) {
        return std::holds_alternative<MatchLoser>(m.first.source) &&
               std::holds_alternative<MatchLoser>(m.second.source);
    });
}

bool isMatchForThirdPlace(const RoundEntry& round) {
    return round.matches.size() == 1 && fedByLosers(round);
}

StageTexts defaultRoundTexts(const RoundEntry& round) {
    if (isMatchForThirdPlace(round)) {
        return {"Матч за 3-е место", "Матч за 3-е место", "3 МЕСТО", "VexoRe3.txt"};
    }
    if (fedByLosers(round)) return {};
    const std::size_t matches = round.matches.size();
    if (matches == 1) return {"Финал", "Финал", "ФИНАЛ", "VexoRe1.txt"};
    return {partLeft(matches) + " Финала", partLeft(matches) + " Финала", partLeft(matches),
            "VexoRe1" + std::to_string(matches) + ".txt"};
}

// frmG_14 for the quarter-finals (four matches), frmG_12, frmG_1 for the final.
std::string defaultRoundWindow(const RoundEntry& round) {
    if (isMatchForThirdPlace(round)) return "frmG_3";
    const std::size_t matches = round.matches.size();
    return "frmG_1" + (matches > 1 ? std::to_string(matches) : std::string());
}

std::string defaultSlotLabel(const SlotSource& source, const std::vector<GroupEntry>& groups,
                             const std::vector<int>& firstMatchNumbers) {
    const auto number = [&](int round, int match) {
        return std::to_string(firstMatchNumbers[static_cast<std::size_t>(round)] + match);
    };
    if (const auto* place = std::get_if<GroupPlace>(&source)) {
        return groups[static_cast<std::size_t>(place->group)].letter + std::to_string(place->place);
    }
    if (const auto* winner = std::get_if<MatchWinner>(&source)) {
        return number(winner->round, winner->match);
    }
    if (const auto* loser = std::get_if<MatchLoser>(&source)) {
        return "Пр. " + number(loser->round, loser->match);
    }
    return {};
}

std::string defaultThirdLabel(int rank, const std::vector<GroupEntry>& groups,
                              const ThirdsEntry& thirds) {
    std::set<int> from;
    for (const ThirdsCombination& row : thirds.combinations) {
        if (rank >= 1 && static_cast<std::size_t>(rank) <= row.thirds.size()) {
            from.insert(row.thirds[static_cast<std::size_t>(rank - 1)]);
        }
    }
    std::string label = "3";
    for (const int group : from) {
        if (label.size() > 1) label += "/";
        label += groups[static_cast<std::size_t>(group)].letter;
    }
    return label;
}

}  // namespace vexo

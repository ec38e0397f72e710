// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/model/championship_rules.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <variant>

#include "core/data/shipped_data.h"

namespace vexo::model {

namespace {

[[noreturn]] void refuse(const std::string& why) {
    std::cerr << "the model cannot follow this championship: " << why << "\n";
    std::exit(2);
}

std::string_view shippedText(const std::string& fileName) {
    for (const ShippedDescription& shipped : shippedDescriptions()) {
        if (shipped.fileName == fileName) return shipped.text;
    }
    refuse("no shipped " + fileName);
}

SlotFrom slotFrom(const SlotSource& source) {
    if (const auto* p = std::get_if<GroupPlace>(&source))
        return {SlotFrom::Kind::GroupPlace, p->group, p->place};
    if (const auto* t = std::get_if<BestThird>(&source))
        return {SlotFrom::Kind::BestThird, 0, t->rank};
    if (const auto* w = std::get_if<MatchWinner>(&source))
        return {SlotFrom::Kind::Winner, w->round, w->match};
    const auto& l = std::get<MatchLoser>(source);
    return {SlotFrom::Kind::Loser, l.round, l.match};
}

int placeIn(const std::vector<int>& order, int team) {
    return static_cast<int>(std::find(order.begin(), order.end(), team) - order.begin());
}

// The 2000 championship's stages keep the names its cases use.
std::vector<std::string> stageNamesOf(const Description& d, bool shapeOf2000) {
    if (shapeOf2000) return {"GroupA", "GroupB", "GroupC", "GroupD", "Quarter", "Semi", "Final"};
    std::vector<std::string> names;
    for (const GroupEntry& g : d.groups) names.push_back("Group" + g.letter);
    for (const RoundEntry& r : d.rounds) names.push_back(r.id);
    return names;
}

ChampionshipRules rulesFrom(const Description& d) {
    ChampionshipRules rules;
    rules.id = d.id;
    for (const GroupEntry& entry : d.groups) {
        GroupRules& group = rules.groups.emplace_back();
        if (entry.teams.size() != 4 || entry.fixtures.size() != 6)
            refuse("group " + entry.letter + " is not four teams in six matches");
        for (std::size_t s = 0; s < 4; ++s) {
            const int team = entry.teams[s];
            const TeamEntry& t = d.teams[static_cast<std::size_t>(team)];
            group.teams[s] = {t.name, t.flag};
            group.fixedPlace[s] = placeIn(d.fixedOrder, team);
            if (d.thirds) group.thirdsFixedPlace[s] = placeIn(d.thirds->fixedOrder, team);
        }
        for (std::size_t row = 0; row < 6; ++row) {
            group.first[row] = entry.fixtures[row].first;
            group.second[row] = entry.fixtures[row].second;
        }
        rules.fileNames.push_back(entry.texts.resultsFile);
    }
    for (const RoundEntry& round : d.rounds) {
        std::vector<SlotFrom>& slots = rules.rounds.emplace_back();
        for (const MatchEntry& match : round.matches) {
            slots.push_back(slotFrom(match.first.source));
            slots.push_back(slotFrom(match.second.source));
        }
        rules.fileNames.push_back(round.texts.resultsFile);
    }
    rules.shapeOf2000 = rules.groupCount() == 4 && rules.roundCount() == 3 &&
                        rules.matchesOf(0) == 4 && rules.matchesOf(1) == 2 &&
                        rules.matchesOf(2) == 1;
    rules.stageNames = stageNamesOf(d, rules.shapeOf2000);
    rules.tieBreak = d.tieBreak;
    rules.ranksHeadToHead = std::any_of(d.tieBreak.begin(), d.tieBreak.end(), isHeadToHead);
    if (d.thirds) {
        rules.thirdsTieBreak = d.thirds->tieBreak;
        for (const ThirdsCombination& c : d.thirds->combinations) {
            ThirdsRow row{c.groups, c.thirds};
            std::sort(row.groups.begin(), row.groups.end());
            rules.thirdsRows.push_back(std::move(row));
        }
    }
    return rules;
}

}  // namespace

int GroupRules::cellOf(int slot, int opponent) const {
    for (int row = 0; row < 6; ++row) {
        if (first[row] == slot && second[row] == opponent) return 2 * row;
        if (first[row] == opponent && second[row] == slot) return 2 * row + 1;
    }
    return -1;
}

const ChampionshipRules& shippedRules(const std::string& id) {
    static std::map<std::string, ChampionshipRules> read;
    if (const auto known = read.find(id); known != read.end()) return known->second;
    const std::string fileName = id + ".json";
    const auto description = parseDescription(shippedText(fileName), fileName, isShippedFlag);
    if (const auto* error = std::get_if<DescriptionError>(&description)) refuse(error->line);
    return read.emplace(id, rulesFrom(std::get<Description>(description))).first->second;
}

}  // namespace vexo::model

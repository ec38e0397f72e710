// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/group/level_order.h"

#include <algorithm>

#include "core/data/tournament.h"
#include "core/data/utf8.h"

namespace vexo {

std::string levelOrderFileName(std::string_view resultsFileName) {
    const std::size_t dot = resultsFileName.rfind('.');
    const std::string_view stem =
        dot == std::string_view::npos ? resultsFileName : resultsFileName.substr(0, dot);
    return std::string(stem) + ".level.txt";
}

std::string levelOrderFileContent(const std::vector<std::string>& order) {
    std::string content;
    for (const std::string& name : order) content += name + "\r\n";
    return content;
}

std::variant<std::vector<std::string>, std::string> parseLevelOrder(
    std::string_view bytes, const std::vector<std::string>& teams) {
    if (sanitizeUtf8(bytes) != bytes) return std::string("it is not UTF-8 text");
    std::vector<std::string> order;
    std::size_t from = 0;
    while (from < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", from);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string name(bytes.substr(from, end - from));
        from = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
        if (name.empty()) continue;
        if (std::find(teams.begin(), teams.end(), name) == teams.end())
            return "\"" + excerpt(name) + "\" is not one of its teams";
        if (std::find(order.begin(), order.end(), name) != order.end())
            return "\"" + excerpt(name) + "\" stands in it twice";
        order.push_back(name);
    }
    return order;
}

bool namesTeams(const std::vector<std::string>& order, const std::vector<std::string>& teams) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (positionIn(teams, order[i]) == teams.size() || positionIn(order, order[i]) != i)
            return false;
    }
    return true;
}

bool ordersTeams(const std::vector<std::string>& order, const std::vector<std::string>& level) {
    if (order.size() != level.size() || level.empty()) return false;
    return std::all_of(level.begin(), level.end(), [&](const std::string& name) {
        return positionIn(order, name) < order.size();
    });
}

std::size_t positionIn(const std::vector<std::string>& order, const std::string& name) {
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), name) - order.begin());
}

LevelOrderDraft::LevelOrderDraft(const std::vector<std::vector<std::string>>& blocks) {
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        for (const std::string& name : blocks[b]) {
            names_.push_back(name);
            block_.push_back(static_cast<int>(b));
        }
    }
}

bool LevelOrderDraft::canMoveUp(int index) const {
    return index > 0 && index < static_cast<int>(names_.size()) &&
           block_[static_cast<std::size_t>(index)] == block_[static_cast<std::size_t>(index - 1)];
}

bool LevelOrderDraft::moveUp(int index) {
    if (!canMoveUp(index)) return false;
    std::swap(names_[static_cast<std::size_t>(index)], names_[static_cast<std::size_t>(index - 1)]);
    return true;
}

bool ranksLevelTeams(const Tournament& tournament, LevelSet set) {
    const std::vector<Criterion>& criteria =
        set.thirds ? tournament.thirds().tieBreak : tournament.tieBreak();
    if (set.thirds && tournament.thirds().count == 0) return false;
    return std::find(criteria.begin(), criteria.end(), Criterion::FixedOrder) != criteria.end();
}

bool ranksAnyLevelTeams(const Tournament& tournament) {
    return ranksLevelTeams(tournament, LevelSet::ofThirds()) ||
           (tournament.groupCount() > 0 &&
            ranksLevelTeams(tournament, LevelSet::ofGroup(tournament.groupStage(0))));
}

}  // namespace vexo

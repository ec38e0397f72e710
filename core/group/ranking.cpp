// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/group/ranking.h"

#include <algorithm>

namespace vexo {

namespace {

using Block = std::vector<int>;  // slots still level, in their order so far

// The figures of the matches among the teams of a block alone.
std::array<TeamFigures, kGroupTeams> amongThemselves(const Block& block,
                                                     const std::vector<PlayedMatch>& played) {
    std::array<TeamFigures, kGroupTeams> f{};
    const auto inBlock = [&](int slot) {
        return std::find(block.begin(), block.end(), slot) != block.end();
    };
    for (const PlayedMatch& m : played) {
        if (!inBlock(m.first) || !inBlock(m.second)) continue;
        TeamFigures& a = f[static_cast<std::size_t>(m.first)];
        TeamFigures& b = f[static_cast<std::size_t>(m.second)];
        a.goalsFor += m.goalsFirst;
        a.goalsAgainst += m.goalsSecond;
        b.goalsFor += m.goalsSecond;
        b.goalsAgainst += m.goalsFirst;
        if (m.goalsFirst > m.goalsSecond) {
            a.points += 3;
            ++a.wins;
        } else if (m.goalsFirst < m.goalsSecond) {
            b.points += 3;
            ++b.wins;
        } else {
            ++a.points;
            ++b.points;
        }
    }
    return f;
}

// Higher ranks first, so the earlier slot and the earlier fixed place count as more.
int key(Criterion c, int slot, const std::array<TeamFigures, kGroupTeams>& figures,
        const GroupRankingInput& input) {
    if (const auto k = figureKey(c, figures[static_cast<std::size_t>(slot)])) return *k;
    if (c == Criterion::Slot) return -slot;
    if (c == Criterion::FixedOrder) return -input.fixedRank[static_cast<std::size_t>(slot)];
    return 0;
}

// Splits a block by one criterion into the blocks of equal value, best first.
std::vector<Block> split(Block block, Criterion c,
                         const std::array<TeamFigures, kGroupTeams>& figures,
                         const GroupRankingInput& input) {
    std::stable_sort(block.begin(), block.end(), [&](int a, int b) {
        return key(c, a, figures, input) > key(c, b, figures, input);
    });
    std::vector<Block> out;
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (i == 0 || key(c, block[i], figures, input) != key(c, block[i - 1], figures, input)) {
            out.emplace_back();
        }
        out.back().push_back(block[i]);
    }
    return out;
}

std::vector<Block> splitAll(const std::vector<Block>& blocks, Criterion c,
                            const std::array<TeamFigures, kGroupTeams>& figures,
                            const GroupRankingInput& input) {
    std::vector<Block> out;
    for (const Block& block : blocks) {
        for (Block& part : split(block, c, figures, input)) out.push_back(std::move(part));
    }
    return out;
}

// A run of head-to-head criteria over the matches among the block's teams.
std::vector<Block> headToHead(const Block& block, const std::vector<Criterion>& run, bool reapply,
                              const GroupRankingInput& input) {
    if (block.size() < 2) return {block};
    const std::array<TeamFigures, kGroupTeams> figures = amongThemselves(block, input.played);
    std::vector<Block> parts = {block};
    for (Criterion c : run) parts = splitAll(parts, c, figures, input);
    if (!reapply) return parts;
    std::vector<Block> out;
    for (const Block& part : parts) {
        if (part.size() > 1 && part.size() < block.size()) {
            for (Block& again : headToHead(part, run, reapply, input)) out.push_back(again);
        } else {
            out.push_back(part);
        }
    }
    return out;
}

// The results have said all they can: the runs still level are what the fixed order would
// decide, and the fan's order, where it names exactly their teams, ranks them first.
void settleLevel(std::vector<Block>& blocks, const GroupRankingInput& input,
                 GroupRanking& ranking) {
    std::vector<int> level;
    for (const Block& block : blocks) {
        if (block.size() < 2) continue;
        ranking.level.push_back(block);
        level.insert(level.end(), block.begin(), block.end());
    }
    std::vector<int> settled = input.settled;
    std::sort(level.begin(), level.end());
    std::sort(settled.begin(), settled.end());
    if (level.empty() || level != settled) return;
    ranking.settled = true;
    const auto rank = [&](int slot) {
        return std::find(input.settled.begin(), input.settled.end(), slot) - input.settled.begin();
    };
    for (Block& block : blocks) {
        std::stable_sort(block.begin(), block.end(),
                         [&](int a, int b) { return rank(a) < rank(b); });
    }
    std::vector<Block> separated;
    for (const Block& block : blocks) {
        for (int slot : block) separated.push_back({slot});
    }
    blocks = std::move(separated);
}

}  // namespace

std::optional<int> figureKey(Criterion c, const TeamFigures& f) {
    switch (c) {
        case Criterion::Points:
        case Criterion::HeadToHeadPoints:
            return f.points;
        case Criterion::GoalDifference:
        case Criterion::HeadToHeadGoalDifference:
            return f.goalsFor - f.goalsAgainst;
        case Criterion::Goals:
        case Criterion::HeadToHeadGoals:
            return f.goalsFor;
        case Criterion::Wins:
            return f.wins;
        case Criterion::Slot:
        case Criterion::FixedOrder:
        case Criterion::ReapplyHeadToHead:
            break;
    }
    return std::nullopt;
}

GroupRanking rankGroup(const GroupRankingInput& input, const std::vector<Criterion>& criteria) {
    GroupRanking ranking;
    std::vector<Block> blocks = {{0, 1, 2, 3}};
    for (std::size_t i = 0; i < criteria.size();) {
        if (criteria[i] == Criterion::FixedOrder && ranking.level.empty()) {
            settleLevel(blocks, input, ranking);
        }
        if (!isHeadToHead(criteria[i])) {
            if (criteria[i] != Criterion::ReapplyHeadToHead) {
                blocks = splitAll(blocks, criteria[i], input.figures, input);
            }
            ++i;
            continue;
        }
        std::vector<Criterion> run;
        while (i < criteria.size() && isHeadToHead(criteria[i])) run.push_back(criteria[i++]);
        const bool reapply = i < criteria.size() && criteria[i] == Criterion::ReapplyHeadToHead;
        if (reapply) ++i;
        std::vector<Block> next;
        for (const Block& block : blocks) {
            for (Block& part : headToHead(block, run, reapply, input)) next.push_back(part);
        }
        blocks = std::move(next);
    }
    int next = 1;
    for (const Block& block : blocks) {
        for (int slot : block) ranking.place[static_cast<std::size_t>(slot)] = next;
        next += static_cast<int>(block.size());
    }
    return ranking;
}

}  // namespace vexo

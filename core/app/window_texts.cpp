// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/window_texts.h"

#include "core/app/poster_facts.h"
#include "core/info/texts.h"

namespace vexo {

bool isEuro2000(const Tournament& tournament) {
    return tournament.id() == euro2000().id();
}

namespace {

std::string named(std::string caption, const Tournament& tournament) {
    if (isEuro2000(tournament)) return caption;
    return caption + " · " + tournament.bannerTitle();
}

}  // namespace

std::string stageCaption(const Tournament& tournament, StageId stage) {
    return named(tournament.stage(stage).caption, tournament);
}

std::string helpCaption(const Tournament& tournament) {
    return named(std::string(kHelpCaption), tournament);
}

bool namesChampion(const Tournament& tournament) {
    return !isEuro2000(tournament);
}

std::string championLine(const Championship& core) {
    if (!namesChampion(core.tournament())) return {};
    const std::optional<KnockoutSlot> champion = posterChampion(core);
    if (!champion) return {};
    return "Чемпион: " + champion->name;
}

std::string matchNumberText(const Tournament& tournament, StageId round, int match) {
    const KnockoutTable& table = tournament.round(round);
    if (!table.numbersNamed) return {};
    return "Матч " + std::to_string(table.matches.at(static_cast<std::size_t>(match)).number);
}

}  // namespace vexo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 2000 championship's own names of its stages and of what its main window drives, mapped
// onto the generic calls that serve every championship.

#include <cstdint>

#include "core/app/championship.h"
#include "core/data/stage.h"

namespace vexo::e2000 {

inline constexpr StageId GroupA{0}, GroupB{1}, GroupC{2}, GroupD{3};
inline constexpr StageId Quarter{4}, Semi{5}, Final{6};

// The stages' show flags.
inline std::int16_t& ShowA(Championship& c) {
    return c.showFlag(GroupA);
}
inline std::int16_t& ShowB(Championship& c) {
    return c.showFlag(GroupB);
}
inline std::int16_t& ShowC(Championship& c) {
    return c.showFlag(GroupC);
}
inline std::int16_t& ShowD(Championship& c) {
    return c.showFlag(GroupD);
}
inline std::int16_t& Show14(Championship& c) {
    return c.showFlag(Quarter);
}
inline std::int16_t& Show12(Championship& c) {
    return c.showFlag(Semi);
}
inline std::int16_t& Show1(Championship& c) {
    return c.showFlag(Final);
}

// The seeding of the rounds up to the named one.
inline void Open14(Championship& c) {
    c.seedThrough(Quarter);
}
inline void Open12(Championship& c) {
    c.seedThrough(Semi);
}
inline void Open1(Championship& c) {
    c.seedThrough(Final);
}

// The stages' loads.
inline void LoadA(Championship& c) {
    c.clickStageLoad(GroupA);
}
inline void LoadB(Championship& c) {
    c.clickStageLoad(GroupB);
}
inline void LoadC(Championship& c) {
    c.clickStageLoad(GroupC);
}
inline void LoadD(Championship& c) {
    c.clickStageLoad(GroupD);
}
inline void Load14(Championship& c) {
    c.clickStageLoad(Quarter);
}
inline void Load12(Championship& c) {
    c.clickStageLoad(Semi);
}
inline void Load1(Championship& c) {
    c.clickStageLoad(Final);
}

// The stages' saves; a failure is told to the user.
inline void SaveA(Championship& c) {
    c.clickStageSave(GroupA);
}
inline void SaveB(Championship& c) {
    c.clickStageSave(GroupB);
}
inline void SaveC(Championship& c) {
    c.clickStageSave(GroupC);
}
inline void SaveD(Championship& c) {
    c.clickStageSave(GroupD);
}
inline void Save14(Championship& c) {
    c.clickStageSave(Quarter);
}
inline void Save12(Championship& c) {
    c.clickStageSave(Semi);
}
inline void Save1(Championship& c) {
    c.clickStageSave(Final);
}

// A knockout slot's team by the names of its labels.
inline const std::string& nameA14(const KnockoutStage& round, int slot) {
    return round.slot(slot).name;
}
inline FlagCode imgA(const KnockoutStage& round, int slot) {
    return round.slot(slot).flag;
}

}  // namespace vexo::e2000

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace vexo {

// No championship has more stages: every stage has a one-letter code in the journal.
inline constexpr int kMaxStages = 48;

// A stage by its place in the championship's order (groups first, then the rounds as played):
// tab order, close order, Load All / Save All order. Any index below the championship's stage
// count is a stage.
struct StageId {
    int index = 0;

    friend constexpr auto operator<=>(StageId, StageId) = default;
};

constexpr int indexOf(StageId s) {
    return s.index;
}
constexpr StageId stageAtIndex(int index) {
    return StageId{index};
}

// A window: a stage's own, the help window, the About dialog or the main window.
struct WindowId {
    enum class Kind : std::uint8_t { Stage, Help, About, Main };
    static const WindowId Help, About, Main;

    Kind kind = Kind::Main;
    StageId stage;  // of a stage's window only

    friend constexpr bool operator==(WindowId, WindowId) = default;
};
inline constexpr WindowId WindowId::Help{WindowId::Kind::Help, {}};
inline constexpr WindowId WindowId::About{WindowId::Kind::About, {}};
inline constexpr WindowId WindowId::Main{WindowId::Kind::Main, {}};
inline constexpr int kDialogWindowCount = 3;  // Help, About and Main

constexpr WindowId windowOf(StageId s) {
    return {WindowId::Kind::Stage, s};
}
constexpr bool isStageWindow(WindowId w) {
    return w.kind == WindowId::Kind::Stage;
}

// 16-bit truth values as the main window keeps them.
inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

}  // namespace vexo

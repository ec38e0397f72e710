// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/stage_keys.h"

namespace vexo {

std::optional<StageKey> stageKey(int index) {
    if (index < 0 || index >= 20) return std::nullopt;
    // 1 ... 9, then 0, in the order of the keyboard's top row.
    return StageKey{index < 10 ? StageKey::Modifier::Ctrl : StageKey::Modifier::Alt,
                    (index + 1) % 10};
}

std::string keyName(const StageKey& key) {
    return (key.modifier == StageKey::Modifier::Ctrl ? "Ctrl+" : "Alt+") +
           std::to_string(key.digit);
}

}  // namespace vexo

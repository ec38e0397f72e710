// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/window_place.h"

namespace vexo {

WindowPlace::WindowPlace(const std::string& stateFolder) {
    if (stateFolder.empty()) return;
    const char separator = stateFolder.back();
    for (int place = 0; place < kPlaces; ++place) {
        auto lock = std::make_unique<FolderLock>(stateFolder + kFolderName + separator +
                                                 std::to_string(place) + separator);
        if (lock->state() == FolderLock::State::Unavailable) return;  // the middle, unheld
        if (lock->state() == FolderLock::State::Held) {
            place_ = place;
            lock_ = std::move(lock);
            return;
        }
        place_ = place;
    }
}

}  // namespace vexo

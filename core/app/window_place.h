// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "core/data/folder_lock.h"

// Where a running copy puts its windows. Copies of different championships run side by side,
// and each takes the first place no other running copy holds: the first copy stands in the
// middle of the screen, a second to the right of it, a third to the left, and so on, so that the
// windows of one championship never stand over the other's tab strip.
namespace vexo {

class WindowPlace {
public:
    // stateFolder is the user's state folder (every championship's), ending with its separator;
    // each place is a lock in a folder of its own there, held while this object lives and let go
    // by the system when the copy ends, however it ends. Where no lock can be made, the copy takes
    // the middle, as a copy alone does.
    explicit WindowPlace(const std::string& stateFolder);

    // 0 for the first copy, then 1, 2, ... for each further one running beside it.
    int place() const { return place_; }
    // The column of the screen the windows stand in: 0 in the middle, then 1 to the right,
    // -1 to the left, 2, -2, ...
    int column() const { return columnOf(place_); }
    static int columnOf(int place) { return place % 2 == 1 ? (place + 1) / 2 : -place / 2; }

    // No more copies are told apart; a further one shares the last place.
    static constexpr int kPlaces = 16;
    // The folder of the places' locks; no championship's id can name it (an id has no '-').
    static constexpr const char* kFolderName = "window-places";

private:
    int place_ = 0;
    std::unique_ptr<FolderLock> lock_;
};

}  // namespace vexo

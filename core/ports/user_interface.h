// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/data/stage.h"
#include "core/group/level_order.h"

namespace vexo {

// A field of a window: where the core asks the focus to go, or whose look changed (the view
// then reads the new state back from the core).
struct FieldRef {
    enum class Kind : std::uint8_t {
        ScoreBox,    // text or enabled state of a score box, by box index
        SaveButton,  // the stage window's Save button; index unused
        Cell,        // cross-table cell: lebA(row) is 2*row, lebB(row) is 2*row+1
        Standing,    // standings row of a group slot (figures, place, place colour)
        Slot,        // knockout slot: name and flag
        Tab,         // which picture of the stage's tab shows; index unused
    };
    StageId stage;
    Kind kind;
    int index = 0;

    friend bool operator==(const FieldRef&, const FieldRef&) = default;
};

// The window a message of a stage belongs to: the stage's own while it shows; raised in a
// hidden window (by a load), the main window's, where the user is.
constexpr WindowId messageOwner(StageId stage, bool shown) {
    return shown ? windowOf(stage) : WindowId::Main;
}

// What the core needs from the outside world. Every call is synchronous: showMessage returns
// only when the user has closed the modal box, which belongs to the owner window; the focus is
// then back where it was in that window.
class UiPort {
public:
    virtual ~UiPort() = default;

    virtual void moveFocus(const FieldRef& target) = 0;
    virtual void showMessage(WindowId owner, const std::string& text) = 0;
    virtual void fieldChanged(const FieldRef& field) = 0;
    // Show (creating it if need be) and bring to the front; hide; close at the end of the program
    // (the help window and the About dialog are destroyed then).
    virtual void showWindow(WindowId window) = 0;
    virtual void hideWindow(WindowId window) = 0;
    virtual void closeWindow(WindowId window) = 0;
    // The "Level teams" dialog, modal over the owner: the fan rearranges the draft; whether the
    // order was accepted (else the draft is to be dropped). One that cannot ask accepts nothing.
    virtual bool arrangeLevelTeams(WindowId /*owner*/, LevelOrderDraft& /*draft*/) { return false; }
};

}  // namespace vexo

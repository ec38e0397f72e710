#pragma once

#include <cstdint>
#include <string>

#include "core/data/stage.h"

namespace vexo {

// Where the core asks the input focus to go.
struct FocusTarget {
    enum class Kind : std::uint8_t { ScoreBox, SaveButton };
    StageId stage;
    Kind kind;
    std::int16_t box;  // score box index within the stage; unused for the Save button

    friend bool operator==(const FocusTarget&, const FocusTarget&) = default;
};

// A field of a window whose look changed; the view reads the new state back from the core.
struct FieldRef {
    enum class Kind : std::uint8_t {
        ScoreBox,  // text or enabled state of a score box, by box index
        Cell,      // cross-table cell: lebA(row) is 2*row, lebB(row) is 2*row+1
        Standing,  // standings row of a group slot (figures, place, place colour)
        Slot,      // knockout slot: name and flag
        Tab,       // which picture of a stage tab shows
    };
    StageId stage;
    Kind kind;
    std::int16_t index;

    friend bool operator==(const FieldRef&, const FieldRef&) = default;
};

// What the core needs from the outside world. Every call is synchronous: showMessage returns
// only when the user has closed the modal box.
class UiPort {
public:
    virtual ~UiPort() = default;

    virtual void moveFocus(const FocusTarget& target) = 0;
    virtual void showMessage(const std::string& text) = 0;

    virtual void fieldChanged(const FieldRef& /*field*/) {}
    // Show (creating it if need be), bring to the front; hide; close and destroy.
    virtual void showWindow(WindowId /*window*/) {}
    virtual void hideWindow(WindowId /*window*/) {}
    virtual void closeWindow(WindowId /*window*/) {}
};

}  // namespace vexo

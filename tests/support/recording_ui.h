// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ports/user_interface.h"

namespace vexo::test {

// Stands in for the views: records what the core asks for, in order.
class RecordingUi : public UiPort {
public:
    struct Event {
        enum class Kind { Focus, Message, Show, Hide, Close } kind;
        FieldRef focus{};
        std::string message;
        WindowId window{};  // shown, hidden, closed, or the owner of a message
    };

    void moveFocus(const FieldRef& target) override {
        events.push_back({Event::Kind::Focus, target, {}, {}});
    }
    void showMessage(WindowId owner, const std::string& text) override {
        events.push_back({Event::Kind::Message, {}, text, owner});
    }
    void fieldChanged(const FieldRef& field) override { fields.push_back(field); }
    void showWindow(WindowId w) override { events.push_back({Event::Kind::Show, {}, {}, w}); }
    void hideWindow(WindowId w) override { events.push_back({Event::Kind::Hide, {}, {}, w}); }
    void closeWindow(WindowId w) override { events.push_back({Event::Kind::Close, {}, {}, w}); }
    // "Level teams": records the teams shown; the fan moves the rows of levelMoves up, in turn,
    // and accepts, or without them leaves the order as it was.
    bool arrangeLevelTeams(WindowId owner, LevelOrderDraft& draft) override {
        levelShown.push_back({owner, draft.names()});
        if (!levelMoves) return false;
        for (const int row : *levelMoves) draft.moveUp(row);
        return true;
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const Event& e : events)
            if (e.kind == Event::Kind::Message) out.push_back(e.message);
        return out;
    }
    std::vector<FieldRef> focusMoves() const {
        std::vector<FieldRef> out;
        for (const Event& e : events)
            if (e.kind == Event::Kind::Focus) out.push_back(e.focus);
        return out;
    }
    std::vector<WindowId> windows(Event::Kind kind) const {
        std::vector<WindowId> out;
        for (const Event& e : events)
            if (e.kind == kind) out.push_back(e.window);
        return out;
    }
    void clear() {
        events.clear();
        fields.clear();
    }

    std::vector<Event> events;
    std::vector<FieldRef> fields;
    std::vector<std::pair<WindowId, std::vector<std::string>>> levelShown;
    std::optional<std::vector<int>> levelMoves;
};

inline FieldRef boxTarget(StageId stage, int box) {
    return {stage, FieldRef::Kind::ScoreBox, box};
}
inline FieldRef saveTarget(StageId stage) {
    return {stage, FieldRef::Kind::SaveButton, 0};
}

}  // namespace vexo::test

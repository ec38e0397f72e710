// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/model/program_state.h"

#include <sstream>

namespace vexo::model {

KnockoutWindow::KnockoutWindow(int matches)
    : boxes(static_cast<std::size_t>(4 * matches)),
      enabled(static_cast<std::size_t>(4 * matches)),
      slots(static_cast<std::size_t>(2 * matches)) {
    for (std::size_t b = 0; b < enabled.size(); ++b) enabled[b] = b % 4 < 2;
}

ProgramState::ProgramState(int groupCount, const std::vector<int>& matches)
    : groups(static_cast<std::size_t>(groupCount)),
      knockouts(matches.size()),
      roundMatches(matches) {
    const std::size_t stages = groups.size() + knockouts.size();
    flags.assign(stages, 0);
    tabPressed.assign(stages, false);
    exists.assign(stages + kDialogWindowCount, false);
    visible.assign(stages + kDialogWindowCount, false);
}

namespace {

std::string windowName(int w, const std::vector<std::string>& stageNames) {
    static const char* const dialogs[] = {"Help", "About", "Main"};
    const auto stages = static_cast<int>(stageNames.size());
    return w < stages ? stageNames[w] : dialogs[w - stages];
}

std::string quoted(const std::string& text) {
    constexpr std::size_t kShown = 40;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
        const char c = text[i];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\x" + std::to_string(static_cast<unsigned char>(c));
        } else {
            out += c;
        }
    }
    out += '"';
    if (text.size() > kShown) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string inParens(std::size_t index) {
    std::string out = "(";
    out += std::to_string(index);
    out += ')';
    return out;
}

const char* colourName(Colour c) {
    return c == Colour::Red     ? "red"
           : c == Colour::Blue  ? "blue"
           : c == Colour::Third ? "third"
                                : "none";
}

class Collector {
public:
    explicit Collector(std::size_t limit) : limit_(limit) {}

    template <typename T>
    void compare(const std::string& what, const T& expected, const T& actual) {
        if (expected == actual || lines.size() >= limit_) return;
        std::ostringstream line;
        line << what << ": model " << show(expected) << ", core " << show(actual);
        lines.push_back(line.str());
    }

    std::vector<std::string> lines;

private:
    static std::string show(const std::string& s) { return quoted(s); }
    static std::string show(bool b) { return b ? "true" : "false"; }
    static std::string show(std::int16_t v) { return std::to_string(v); }
    static std::string show(Colour c) { return colourName(c); }

    std::size_t limit_;
};

void compareGroup(Collector& out, const std::string& name, const GroupWindow& e,
                  const GroupWindow& a) {
    for (int i = 0; i < 12; ++i) {
        const std::string row = inParens(static_cast<std::size_t>(i / 2));
        out.compare(name + (i % 2 ? " Text1" : " Text0") + row, e.boxes[i], a.boxes[i]);
        out.compare(name + (i % 2 ? " lebB" : " lebA") + row, e.cells[i], a.cells[i]);
    }
    for (int s = 0; s < 4; ++s) {
        const std::string slot = inParens(static_cast<std::size_t>(s));
        const StandingRow& x = e.standings[s];
        const StandingRow& y = a.standings[s];
        out.compare(name + " lebV" + slot, x.lebV, y.lebV);
        out.compare(name + " lebN" + slot, x.lebN, y.lebN);
        out.compare(name + " lebP" + slot, x.lebP, y.lebP);
        out.compare(name + " lebG" + slot, x.lebG, y.lebG);
        out.compare(name + " lebO" + slot, x.lebO, y.lebO);
        out.compare(name + " LebM" + slot, x.LebM, y.LebM);
        out.compare(name + " LebM colour" + slot, x.colour, y.colour);
    }
}

void compareKnockout(Collector& out, const std::string& name, const KnockoutWindow& e,
                     const KnockoutWindow& a) {
    if (e.boxes.size() != a.boxes.size() || e.slots.size() != a.slots.size()) {
        out.compare(name + " box count", std::to_string(e.boxes.size()),
                    std::to_string(a.boxes.size()));
        return;
    }
    for (std::size_t b = 0; b < e.boxes.size(); ++b) {
        const std::string box = " txt" + std::to_string(b / 4 + 1) + inParens(b % 4);
        out.compare(name + box, e.boxes[b], a.boxes[b]);
        out.compare(name + box + " enabled", static_cast<bool>(e.enabled[b]),
                    static_cast<bool>(a.enabled[b]));
    }
    for (std::size_t k = 0; k < e.slots.size(); ++k) {
        const std::string slot = inParens(k);
        out.compare(name + " nameA14" + slot, e.slots[k].name, a.slots[k].name);
        out.compare(name + " imgA" + slot, e.slots[k].flag, a.slots[k].flag);
    }
}

}  // namespace

std::vector<std::string> differences(const ProgramState& expected, const ProgramState& actual,
                                     const std::vector<std::string>& stageNames,
                                     std::size_t limit) {
    Collector out(limit);
    if (expected.stageCount() != actual.stageCount()) {
        out.compare("stage count", std::to_string(expected.stageCount()),
                    std::to_string(actual.stageCount()));
        return out.lines;
    }
    for (int s = 0; s < expected.stageCount(); ++s) {
        const std::string& name = stageNames[s];
        out.compare("show flag " + name, expected.flags[s], actual.flags[s]);
        out.compare("tab pressed " + name, static_cast<bool>(expected.tabPressed[s]),
                    static_cast<bool>(actual.tabPressed[s]));
    }
    for (std::size_t w = 0; w < expected.exists.size(); ++w) {
        const std::string name = windowName(static_cast<int>(w), stageNames);
        out.compare("window exists " + name, static_cast<bool>(expected.exists[w]),
                    static_cast<bool>(actual.exists[w]));
        out.compare("window visible " + name, static_cast<bool>(expected.visible[w]),
                    static_cast<bool>(actual.visible[w]));
    }
    for (std::size_t g = 0; g < expected.groups.size(); ++g) {
        const auto& e = expected.groups[g];
        const auto& a = actual.groups[g];
        if (e && a) compareGroup(out, stageNames[g], *e, *a);
    }
    for (std::size_t k = 0; k < expected.knockouts.size(); ++k) {
        const auto& e = expected.knockouts[k];
        const auto& a = actual.knockouts[k];
        if (e && a) compareKnockout(out, stageNames[expected.groups.size() + k], *e, *a);
    }
    return out.lines;
}

}  // namespace vexo::model

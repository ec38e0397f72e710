// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/model/step.h"

#include "tests/model/championship_rules.h"

namespace vexo::model {

namespace {

constexpr std::size_t kShortestRun = 16;

std::string escaped(const std::string& piece) {
    std::string out = "\"";
    for (char c : piece) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte >= 0x7F) {
            const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                                  static_cast<char>('0' + ((byte >> 3) & 7)),
                                  static_cast<char>('0' + (byte & 7)), 0};
            out += octal;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string charLiteral(char c) {
    if (c == '\'') return "'\\''";
    if (c == '"') return "'\"'";
    const std::string s = escaped(std::string(1, c));
    std::string out = "'";
    out.append(s, 1, s.size() - 2);
    out += '\'';
    return out;
}

}  // namespace

std::string cppString(const std::string& bytes) {
    std::vector<std::string> parts;
    std::string literal;
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t run = 1;
        while (i + run < bytes.size() && bytes[i + run] == bytes[i]) ++run;
        if (run >= kShortestRun) {
            if (!literal.empty()) parts.push_back(escaped(literal));
            literal.clear();
            std::string piece = "std::string(";
            piece += std::to_string(run);
            piece += ", ";
            piece += charLiteral(bytes[i]);
            piece += ')';
            parts.push_back(std::move(piece));
        } else {
            literal.append(bytes, i, run);
        }
        i += run;
    }
    if (!literal.empty() || parts.empty()) parts.push_back(escaped(literal));
    if (parts.size() == 1) return parts.front();
    std::string out =
        parts.front().front() == '"' ? "std::string(" + parts.front() + ")" : parts.front();
    for (std::size_t p = 1; p < parts.size(); ++p) out += " + " + parts[p];
    return out;
}

std::string toCpp(const Step& step, const ChampionshipRules& rules) {
    const std::string stage = rules.shapeOf2000
                                  ? "e2000::" + rules.nameOf(step.stage)
                                  : "stageAtIndex(" + std::to_string(indexOf(step.stage)) + ")";
    switch (step.kind) {
        case Step::Kind::SetBox:
            return "run.setBox(" + stage + ", " + std::to_string(step.box) + ", " +
                   cppString(step.text) + ");";
        case Step::Kind::ClickTab:
            return "run.clickTab(" + stage + ");";
        case Step::Kind::StageExit:
            return "run.clickStageExit(" + stage + ");";
        case Step::Kind::Open:
            return "run.open(" + stage + ");";
        case Step::Kind::Load:
            return "run.load(" + stage + ");";
        case Step::Kind::LoadButton:
            return "run.clickStageLoad(" + stage + ");";
        case Step::Kind::Save:
            return "run.save(" + stage + ");";
        case Step::Kind::SaveButton:
            return "run.clickStageSave(" + stage + ");";
        case Step::Kind::LoadAll:
            return "run.clickLoadAll();";
        case Step::Kind::SaveAll:
            return "run.clickSaveAll();";
        case Step::Kind::WriteFile:
            return "run.writeFile(" + stage + ", " + cppString(step.text) + ");";
        case Step::Kind::RemoveFile:
            return "run.removeFile(" + stage + ");";
        case Step::Kind::KillAndRestore:
            return "run.killAndRestore();";
        case Step::Kind::SettleLevel:
            return "run.settleLevel(" + stage + ", " + cppString(step.text) + ");";
    }
    return {};
}

}  // namespace vexo::model

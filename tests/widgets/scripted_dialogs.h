// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "gui/common/dialogs.h"

namespace vexo::test {

// Answers the program's dialogs at once, as a script says, and records who asked what.
class ScriptedDialogs : public view::Dialogs {
public:
    struct Asked {
        enum class Kind {
            Message,
            Question,
            SaveFile,
            Print,
            Championships,
            OpenFile,
            LevelTeams
        } kind;
        QPointer<QWidget> owner;
        QString text;         // the message or question, or the dialog's caption
        QStringList buttons;  // a question's, the default first; the file name a file dialog offers
    };

    void message(QWidget* owner, const QString& text) override {
        asked.push_back({Asked::Kind::Message, owner, text, {}});
    }
    bool question(QWidget* owner, const QString& text, const QString& first,
                  const QString& second) override {
        asked.push_back({Asked::Kind::Question, owner, text, {first, second}});
        return takeFirst;
    }
    std::optional<QString> saveFileName(QWidget* owner, const QString&, const QString& caption,
                                        const QStringList&, const QString& suggested) override {
        asked.push_back({Asked::Kind::SaveFile, owner, caption, {suggested}});
        return fileToSave;
    }
    std::optional<view::ChampionshipsAnswer> chooseChampionship(
        QWidget* owner, const std::vector<ChampionshipListing>& list) override {
        asked.push_back({Asked::Kind::Championships, owner, {}, {}});
        listed = list;
        if (championshipAnswers.isEmpty()) return std::nullopt;
        return championshipAnswers.takeFirst();
    }
    std::optional<QString> openFileName(QWidget* owner, const QString&, const QString& caption,
                                        const QStringList&) override {
        asked.push_back({Asked::Kind::OpenFile, owner, caption, {}});
        return fileToOpen;
    }
    bool print(QWidget* owner, const QString&, const QString& caption, QPrinter&) override {
        asked.push_back({Asked::Kind::Print, owner, caption, {}});
        return false;
    }

    // Records the teams shown; the script's order, if any, is what the fan accepts.
    bool levelTeams(QWidget* owner, LevelOrderDraft& draft) override {
        QStringList shown;
        for (const std::string& name : draft.names()) shown << QString::fromStdString(name);
        asked.push_back({Asked::Kind::LevelTeams, owner, shown.join('\n'), {}});
        if (!levelMoves) return false;
        for (const int row : *levelMoves) draft.moveUp(row);
        return true;
    }

    QStringList messages() const {
        QStringList out;
        for (const Asked& a : asked)
            if (a.kind == Asked::Kind::Message) out << a.text;
        return out;
    }

    bool takeFirst = true;  // a question's answer
    std::optional<QString> fileToSave;
    // The Championships dialog's answers, one a time it opens; then it is closed.
    QList<view::ChampionshipsAnswer> championshipAnswers;
    std::vector<ChampionshipListing> listed;  // what it showed last
    std::optional<QString> fileToOpen;
    // The rows "Level teams" moves up, in turn, before it is accepted; none: it is cancelled.
    std::optional<std::vector<int>> levelMoves;
    QList<Asked> asked;
};

}  // namespace vexo::test

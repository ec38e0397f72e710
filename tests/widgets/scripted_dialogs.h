// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "gui/common/dialogs.h"

namespace vexo::test {

// Answers the program's dialogs at once, as a script says, and records who asked what.
class ScriptedDialogs : public view::Dialogs {
public:
    struct Asked {
        enum class Kind { Message, SaveFile, Print } kind;
        QPointer<QWidget> owner;
        QString text;  // the message, or the dialog's caption
    };

    void message(QWidget* owner, const QString& text) override {
        asked.push_back({Asked::Kind::Message, owner, text});
    }
    std::optional<QString> saveFileName(QWidget* owner, const QString&, const QString& caption,
                                        const QStringList&, const QString&) override {
        asked.push_back({Asked::Kind::SaveFile, owner, caption});
        return fileToSave;
    }
    bool print(QWidget* owner, const QString&, const QString& caption, QPrinter&) override {
        asked.push_back({Asked::Kind::Print, owner, caption});
        return false;
    }

    QStringList messages() const {
        QStringList out;
        for (const Asked& a : asked)
            if (a.kind == Asked::Kind::Message) out << a.text;
        return out;
    }

    std::optional<QString> fileToSave;
    QList<Asked> asked;
};

}  // namespace vexo::test

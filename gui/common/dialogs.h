// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "core/group/level_order.h"

class QPrinter;

namespace vexo::view {

// Every modal dialog of the program: its messages and the poster's file and print dialogs. Each
// call returns once the user has closed the dialog, which belongs to the owner window. Tests put a
// scripted answer in place of the real dialogs.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // No icon, one OK button, the caption "Vexo2000".
    virtual void message(QWidget* owner, const QString& text) = 0;
    // No icon, the caption "Vexo2000" and two buttons: whether the user pressed the first, the
    // default one (Enter), rather than the second (Escape, or closing the box).
    virtual bool question(QWidget* owner, const QString& text, const QString& first,
                          const QString& second) = 0;
    // The file to save to, or none when the user cancels. A name typed without an extension
    // takes the one of the filter chosen.
    virtual std::optional<QString> saveFileName(QWidget* owner, const QString& objectName,
                                                const QString& caption, const QStringList& filters,
                                                const QString& suggested) = 0;
    // Whether the user chose to print; the dialog sets the printer up.
    virtual bool print(QWidget* owner, const QString& objectName, const QString& caption,
                       QPrinter& printer) = 0;
    // "Level teams": the fan rearranges the draft; whether the order was accepted.
    virtual bool levelTeams(QWidget* owner, LevelOrderDraft& draft) = 0;
};

// QMessageBox, QFileDialog and QPrintDialog. When one closes, the keyboard goes back to the
// owner window (or, if that has been hidden meanwhile, to the window it belongs to) and to the
// field that had the focus there: without a window manager nobody else would hand it back.
Dialogs& qtDialogs();

}  // namespace vexo::view

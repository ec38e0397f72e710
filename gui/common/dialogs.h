// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/app/tournament_choice.h"

#include "core/group/level_order.h"

class QPrinter;

namespace vexo::view {

// What the user asked for in the Championships dialog.
struct ChampionshipsAnswer {
    enum class Action {
        Open,                 // the chosen championship (Enter, a double click)
        OpenWithRealResults,  // the chosen one, with its real results in the boxes
        OpenFile,             // a description file, to be chosen next
    } action;
    std::string id;  // of the chosen row; empty for OpenFile
};

// Every modal dialog of the program: its messages, the Championships dialog, the description's
// file dialog and the poster's file and print dialogs. Each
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
    // The championships of list, the open one marked and chosen at first; "Open with the real
    // results" can be pressed for a row that has them. None when the user closes the dialog
    // (Escape).
    virtual std::optional<ChampionshipsAnswer> chooseChampionship(
        QWidget* owner, const std::vector<ChampionshipListing>& list) = 0;
    // An existing file to open, or none when the user cancels.
    virtual std::optional<QString> openFileName(QWidget* owner, const QString& objectName,
                                                const QString& caption,
                                                const QStringList& filters) = 0;
    // Whether the user chose to print; the dialog sets the printer up.
    virtual bool print(QWidget* owner, const QString& objectName, const QString& caption,
                       QPrinter& printer) = 0;
    // "Level teams": the fan rearranges the draft; whether the order was accepted.
    virtual bool levelTeams(QWidget* owner, LevelOrderDraft& draft) = 0;
};

// QMessageBox, ChampionshipsDialog, QFileDialog and QPrintDialog. When one closes, the keyboard
// goes back to the owner window (or, if that has been hidden meanwhile, to the window it belongs
// to) and to the field that had the focus there: without a window manager nobody else would hand it
// back.
Dialogs& qtDialogs();

}  // namespace vexo::view

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "gui/common/dialogs.h"

class QPushButton;
class QTreeWidget;

namespace vexo::view {

// The Championships dialog: a row for each championship the core lists (name, years, shape,
// the open one marked), and the buttons Open, Open with the real results, Open file... and
// Close. Enter or a double click opens the chosen row, Escape closes the dialog. A screen
// reader hears each row's cells as the row's sentence.
class ChampionshipsDialog : public QDialog {
    Q_OBJECT

public:
    ChampionshipsDialog(const std::vector<ChampionshipListing>& list, QWidget* owner);

    // What was asked, once the dialog is accepted.
    const std::optional<ChampionshipsAnswer>& answer() const { return answer_; }

private:
    void choose(ChampionshipsAnswer::Action action);
    void follow();  // the buttons follow the chosen row

    const std::vector<ChampionshipListing>& list_;
    QTreeWidget* rows_;
    QPushButton* open_;
    QPushButton* withResults_;
    std::optional<ChampionshipsAnswer> answer_;
};

}  // namespace vexo::view

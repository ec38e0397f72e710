// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/level_teams_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "gui/common/app_icon.h"
#include "gui/common/view_support.h"

namespace vexo::view {

LevelTeamsDialog::LevelTeamsDialog(LevelOrderDraft& draft, QWidget* owner)
    : QDialog(owner), draft_(draft), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("frmLevel"));
    setWindowTitle(QStringLiteral("Level teams"));
    setWindowIcon(appIcon());
    auto* note = new QLabel(QStringLiteral("The results cannot separate these teams. Put them in "
                                           "their real order:"),
                            this);
    note->setWordWrap(true);
    list_->setObjectName(QStringLiteral("lstLevel"));
    list_->setAccessibleName(QStringLiteral("Level teams"));
    up_ = new QPushButton(QStringLiteral("Move &up"), this);
    up_->setObjectName(QStringLiteral("butUp"));
    down_ = new QPushButton(QStringLiteral("Move &down"), this);
    down_->setObjectName(QStringLiteral("butDown"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("butOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("butCancel"));
    // Only OK takes Enter, wherever the focus is.
    for (QPushButton* b : {up_, down_, cancel}) b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(note, 0, 0, 1, 2);
    grid->addWidget(list_, 1, 0, 4, 1);
    grid->addWidget(up_, 1, 1);
    grid->addWidget(down_, 2, 1);
    grid->addWidget(ok, 3, 1, Qt::AlignBottom);
    grid->addWidget(cancel, 4, 1, Qt::AlignTop);

    connect(up_, &QPushButton::clicked, this, [this] { move(true); });
    connect(down_, &QPushButton::clicked, this, [this] { move(false); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), this, [this] { move(true); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), this, [this] { move(false); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] { enableMoves(); });
    showDraft(0);
    // As tall as its teams, four rows at least.
    list_->setFixedHeight(list_->sizeHintForRow(0) * std::max(list_->count(), 4) +
                          2 * list_->frameWidth());
    list_->setFocus();
}

void LevelTeamsDialog::move(bool up) {
    const int row = list_->currentRow();
    if (up ? draft_.moveUp(row) : draft_.moveDown(row)) showDraft(up ? row - 1 : row + 1);
    // A button pressed with the mouse hands the keyboard back to the list.
    list_->setFocus();
}

void LevelTeamsDialog::showDraft(int current) {
    list_->clear();
    for (const std::string& name : draft_.names()) list_->addItem(qs(name));
    list_->setCurrentRow(current);
    enableMoves();
}

void LevelTeamsDialog::enableMoves() {
    const int row = list_->currentRow();
    up_->setEnabled(draft_.canMoveUp(row));
    down_->setEnabled(draft_.canMoveDown(row));
}

}  // namespace vexo::view

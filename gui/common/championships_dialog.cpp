// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/championships_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/common/app_icon.h"
#include "gui/common/view_support.h"

namespace vexo::view {

namespace {

enum Column { Name, Years, Shape, Mark, Columns };

QTreeWidgetItem* rowOf(const ChampionshipListing& listing) {
    auto* item = new QTreeWidgetItem;
    if (listing.fault.empty()) {
        item->setText(Name, qs(listing.name));
        item->setText(Years, qs(listing.years));
        item->setText(Shape, qs(listing.shape));
    } else {
        item->setText(Name, qs(listing.id));
        item->setText(Shape, QStringLiteral("не открывается"));
    }
    QStringList marks;
    if (listing.open) marks << QStringLiteral("открыт");
    if (!listing.shipped) marks << QStringLiteral("свой");
    item->setText(Mark, marks.join(QStringLiteral(", ")));
    const QString sentence = qs(listing.sentence());
    const QString description =
        listing.shipped
            ? QStringLiteral("встроенный")
            : qs(listing.fault.empty() ? "из файла " + listing.keptFile : listing.fault);
    QFont font = item->font(Name);
    font.setBold(listing.open);
    for (int column = 0; column < Columns; ++column) {
        item->setData(column, Qt::AccessibleTextRole, sentence);
        item->setData(column, Qt::AccessibleDescriptionRole, description);
        item->setFont(column, font);
    }
    item->setToolTip(Name, listing.fault.empty() ? description : qs(listing.fault));
    return item;
}

}  // namespace

ChampionshipsDialog::ChampionshipsDialog(const std::vector<ChampionshipListing>& list,
                                         QWidget* owner)
    : QDialog(owner), list_(list), rows_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("frmChampionships"));
    setWindowTitle(QStringLiteral("Championships"));
    setWindowIcon(appIcon());

    rows_->setObjectName(QStringLiteral("lstChampionships"));
    rows_->setAccessibleName(QStringLiteral("Чемпионаты"));
    rows_->setColumnCount(Columns);
    rows_->setHeaderLabels({QStringLiteral("Чемпионат"), QStringLiteral("Годы"),
                            QStringLiteral("Команды, группы, плей-офф"), QString()});
    rows_->setRootIsDecorated(false);
    rows_->setUniformRowHeights(true);
    rows_->setAllColumnsShowFocus(true);
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const ChampionshipListing& listing : list_) rows_->addTopLevelItem(rowOf(listing));
    for (int column = 0; column < Columns; ++column) rows_->resizeColumnToContents(column);
    rows_->header()->setStretchLastSection(false);

    // The program's own buttons: Enter, Return and Space press them as they come up.
    const auto addButton = [this](const char* name, const char* text) {
        QPushButton* b = button(this, QString::fromLatin1(text), QRect(), font());
        b->setObjectName(QLatin1String(name));
        return b;
    };
    open_ = addButton("butOpen", "Open");
    withResults_ = addButton("butOpenResults", "Open with the real results");
    QPushButton* file = addButton("butOpenFile", "Open file...");
    QPushButton* close = addButton("butClose", "Close");
    for (QPushButton* b : {open_, withResults_, file, close}) b->setAutoDefault(true);
    open_->setDefault(true);  // Enter in the list opens the chosen row

    using Action = ChampionshipsAnswer::Action;
    connect(open_, &QPushButton::clicked, this, [this] { choose(Action::Open); });
    connect(withResults_, &QPushButton::clicked, this,
            [this] { choose(Action::OpenWithRealResults); });
    connect(file, &QPushButton::clicked, this, [this] { choose(Action::OpenFile); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(rows_, &QTreeWidget::itemActivated, this, [this] { choose(Action::Open); });
    connect(rows_, &QTreeWidget::currentItemChanged, this, [this] { follow(); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {open_, withResults_, file}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rows_);
    layout->addLayout(buttons);

    // Every column whole, and every row up to kShownRows, without scrolling, as far as the
    // screen has room; the window frame, which the layout does not count, takes a little more.
    constexpr int kShownRows = 20, kFrame = 32;
    const int shown = std::min(static_cast<int>(list_.size()), kShownRows);
    const int frame = 2 * rows_->frameWidth();
    const QSize wanted(
        rows_->header()->length() + rows_->verticalScrollBar()->sizeHint().width() + frame,
        rows_->header()->sizeHint().height() + rows_->sizeHintForRow(0) * shown + frame);
    rows_->setMinimumSize(wanted);
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() - QSize(kFrame, 2 * kFrame);
        const QSize over = (layout->sizeHint() - room).expandedTo(QSize(0, 0));
        rows_->setMinimumSize(wanted - over);
    }

    int current = 0;
    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (list_[i].open) current = static_cast<int>(i);
    }
    rows_->setCurrentItem(rows_->topLevelItem(current));
    follow();
    rows_->setFocus();
}

void ChampionshipsDialog::follow() {
    const int row = rows_->indexOfTopLevelItem(rows_->currentItem());
    const bool chosen = row >= 0;
    open_->setEnabled(chosen);
    withResults_->setEnabled(chosen &&
                             !list_.at(static_cast<std::size_t>(row)).realResults.empty());
}

void ChampionshipsDialog::choose(ChampionshipsAnswer::Action action) {
    const int row = rows_->indexOfTopLevelItem(rows_->currentItem());
    if (action != ChampionshipsAnswer::Action::OpenFile) {
        if (row < 0) return;
        if (action == ChampionshipsAnswer::Action::OpenWithRealResults &&
            !withResults_->isEnabled())
            return;
    }
    answer_ = ChampionshipsAnswer{action, action == ChampionshipsAnswer::Action::OpenFile
                                              ? std::string()
                                              : list_.at(static_cast<std::size_t>(row)).id};
    accept();
}

}  // namespace vexo::view

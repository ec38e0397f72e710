// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/poster/poster_actions.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>

#include "core/data/tournament.h"
#include "gui/common/app_icon.h"
#include "gui/common/view_support.h"
#include "gui/poster/poster_export.h"

namespace vexo::view {

namespace {

// As every message of the program: modal, no icon, one OK button.
void tell(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, qs(kAppTitle), text, QMessageBox::Ok, parent);
    box.setWindowIcon(appIcon());
    box.exec();
}

// Without a window manager nobody hands the keyboard back once a dialog closes.
void reactivate(QWidget* parent) {
    if (parent && parent->isVisible()) parent->activateWindow();
}

}  // namespace

void addPosterShortcuts(QWidget& window, const Championship& core) {
    QWidget* parent = &window;
    auto* print = new QShortcut(QKeySequence::Print, parent);
    print->setObjectName(QStringLiteral("posterPrint"));
    QObject::connect(print, &QShortcut::activated, parent,
                     [&core, parent] { printPosterWithDialog(core, parent); });
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), parent);
    save->setObjectName(QStringLiteral("posterSave"));
    QObject::connect(save, &QShortcut::activated, parent,
                     [&core, parent] { savePosterWithDialog(core, parent); });
}

void printPosterWithDialog(const Championship& core, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5)));
    printer.setDocName(QStringLiteral("Vexo2000 poster"));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("posterPrintDialog"));
    dialog.setWindowTitle(QStringLiteral("Print Poster"));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    reactivate(parent);
    if (!accepted) return;
    if (const std::optional<QString> failure = printPoster(core, printer)) {
        tell(parent, QStringLiteral("The poster could not be printed: %1.").arg(*failure));
    }
}

void savePosterWithDialog(const Championship& core, QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Save Poster"));
    dialog.setObjectName(QStringLiteral("posterSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = {QStringLiteral("PDF (*.pdf)"), QStringLiteral("SVG (*.svg)"),
                                 QStringLiteral("PNG (*.png)")};
    dialog.setNameFilters(filters);
    // A name typed without an extension takes the one of the chosen kind.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        dialog.setDefaultSuffix(f.section(QLatin1String("*."), 1).chopped(1));
    });
    dialog.setDirectory(QDir::home());
    dialog.selectFile(QStringLiteral("poster.pdf"));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    reactivate(parent);
    if (!accepted || dialog.selectedFiles().isEmpty()) return;
    const QString file = dialog.selectedFiles().constFirst();
    if (const std::optional<QString> failure = exportPoster(core, file)) {
        tell(parent, QStringLiteral("The poster could not be saved:\n%1: %2\nThe previous file was "
                                    "left unchanged.")
                         .arg(QDir::toNativeSeparators(file), *failure));
    }
}

}  // namespace vexo::view

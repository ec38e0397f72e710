// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/poster/poster_actions.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPrinter>
#include <QShortcut>

#include "core/app/poster_facts.h"
#include "gui/common/view_support.h"
#include "gui/poster/poster_export.h"

namespace vexo::view {

namespace {

// The dialog belongs to the window the shortcut was pressed in.
QWidget* activeOr(QWidget* mainWindow) {
    QWidget* active = QApplication::activeWindow();
    return active ? active : mainWindow;
}

// On X a text box takes Ctrl+E for itself (the end of the line), and so would keep the poster's
// shortcut from the score boxes: the program's text boxes leave both keys to the shortcuts.
class PosterKeysThrough : public QObject {
    Q_OBJECT

public:
    PosterKeysThrough(QObject* owner, QList<QKeySequence> keys)
        : QObject(owner), keys_(std::move(keys)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        // Filtered out and left unaccepted, the override lets the shortcut run.
        return watched->isWidgetType() && keys_.contains(pressed);
    }

private:
    QList<QKeySequence> keys_;
};

}  // namespace

void addPosterShortcuts(QWidget& mainWindow, const Championship& core, Dialogs& dialogs) {
    QWidget* window = &mainWindow;
    auto* print = new QShortcut(QKeySequence::Print, window);
    print->setObjectName(QStringLiteral("posterPrint"));
    print->setContext(Qt::ApplicationShortcut);
    QObject::connect(print, &QShortcut::activated, window, [&core, &dialogs, window] {
        printPosterWithDialog(core, dialogs, activeOr(window));
    });
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), window);
    save->setObjectName(QStringLiteral("posterSave"));
    save->setContext(Qt::ApplicationShortcut);
    QObject::connect(save, &QShortcut::activated, window, [&core, &dialogs, window] {
        savePosterWithDialog(core, dialogs, activeOr(window));
    });
    qApp->installEventFilter(new PosterKeysThrough(window, {print->key(), save->key()}));
}

void printPosterWithDialog(const Championship& core, Dialogs& dialogs, QWidget* owner) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(posterPage(core.tournament(), QMarginsF(5, 5, 5, 5)));
    printer.setDocName(QStringLiteral("Vexo2000 poster"));
    if (!dialogs.print(owner, QStringLiteral("posterPrintDialog"), QStringLiteral("Print Poster"),
                       printer)) {
        return;
    }
    if (const std::optional<QString> failure = printPoster(core, printer)) {
        dialogs.message(owner,
                        QStringLiteral("The poster could not be printed: %1.").arg(*failure));
    }
}

void savePosterWithDialog(const Championship& core, Dialogs& dialogs, QWidget* owner) {
    const std::optional<QString> file = dialogs.saveFileName(
        owner, QStringLiteral("posterSaveDialog"), QStringLiteral("Save Poster"),
        {QStringLiteral("PDF (*.pdf)"), QStringLiteral("SVG (*.svg)"),
         QStringLiteral("PNG (*.png)")},
        qs(posterFileStem(core.tournament())) + QStringLiteral(".pdf"));
    if (!file) return;
    if (const std::optional<QString> failure = exportPoster(core, *file)) {
        dialogs.message(owner,
                        QStringLiteral("The poster could not be saved:\n%1: %2\nThe previous file "
                                       "was left unchanged.")
                            .arg(QDir::toNativeSeparators(*file), *failure));
    }
}

}  // namespace vexo::view

#include "poster_actions.moc"

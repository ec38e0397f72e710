// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of every shipped championship on the screen the run is given (see the screens
// folder and QT_SCALE_FACTOR): whole, inside the screen's free area, its buttons and tabs on it;
// and where it fits as it is, as it is.
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "gui/app/main_window.h"
#include "gui/app/program.h"
#include "gui/app/stage_tab.h"
#include "gui/common/stage_window.h"
#include "gui/group/group_window.h"
#include "gui/knockout/knockout_window.h"
#include "tests/support/shipped_tournament.h"

using namespace vexo;

namespace {

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The widget's own rectangle, where the screen shows it.
QRect onScreen(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint()), widget->size());
}

// The size a stage's window is built at, before any screen is asked.
QSize builtSize(Championship& core, StageId stage) {
    std::unique_ptr<view::StageWindow> window;
    if (core.tournament().isGroup(stage)) {
        window = std::make_unique<view::GroupWindow>(core, stage, nullptr);
    } else {
        window = std::make_unique<view::KnockoutWindow>(core, stage, nullptr);
    }
    return window->size();
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private:
    QRect freeArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The screen of 1280 x 1024 at scale 1, on which every window fits as it is.
    bool roomy() const {
        return freeArea().size() == QSize(1280, 1024) && qFuzzyCompare(qApp->devicePixelRatio(), 1);
    }
    void expectInside(const QRect& rect, const QString& what) const {
        QVERIFY2(freeArea().contains(rect),
                 qPrintable(what + ' ' + rectText(rect) + " outside " + rectText(freeArea())));
    }

private Q_SLOTS:
    void everyWindowShowsWhole_data() {
        QTest::addColumn<QString>("id");
        for (const ShippedDescription& shipped : shippedDescriptions()) {
            const QString id =
                QString::fromUtf8(shipped.fileName.data(), qsizetype(shipped.fileName.size()))
                    .chopped(5);  // ".json"
            QTest::newRow(qPrintable(id)) << id;
        }
    }

    void everyWindowShowsWhole() {
        QFETCH(QString, id);
        const Tournament tournament = test::shippedTournament(id.toStdString());
        // Over the real results, which Load All puts in: nothing is saved.
        view::Program program(std::string(VEXO_EXAMPLES_ROOT) + id.toStdString() + '/',
                              std::nullopt, systemRegistry(), systemStarter(), systemFileSystem(),
                              view::qtDialogs(), tournament);
        view::MainWindow& main = program.mainWindow();
        const QSize mainNatural = main.size();
        program.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        expectInside(main.frameGeometry(), QStringLiteral("main window"));
        for (StageId stage : tournament.stageIds())
            expectInside(onScreen(main.tab(stage)), QStringLiteral("tab"));
        if (roomy()) QCOMPARE(main.size(), mainNatural);

        for (StageId stage : tournament.stageIds()) {
            program.core().clickTab(stage);
            view::StageWindow* window = program.ui().stageWindow(stage);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QString name = window->objectName();
            expectInside(window->frameGeometry(), name);
            for (const char* button : {"butLoad", "butExit", "butSave"}) {
                auto* b = window->findChild<QPushButton*>(QLatin1String(button));
                QVERIFY(b && b->isVisible());
                expectInside(onScreen(b), name + '/' + QLatin1String(button));
            }
            // Every field inside its window.
            for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(window->rect().contains(child->geometry()),
                         qPrintable(name + '/' + child->objectName()));
            if (roomy()) QCOMPARE(window->size(), builtSize(program.core(), stage));
        }

        // The teams' names, which Load All and the seeding set once the windows are scaled,
        // are scaled with them.
        program.core().clickLoadAll();
        for (int round = 0; round < tournament.roundCount(); ++round) {
            const StageId stage = tournament.roundStage(round);
            program.core().clickTab(stage);
            view::StageWindow* window = program.ui().stageWindow(stage);
            const double factor =
                double(window->width()) / builtSize(program.core(), stage).width();
            for (QLabel* name : window->findChildren<QLabel*>(QRegularExpression("^nameA14_")))
                QVERIFY2(!name->text().isEmpty() && name->font().pointSizeF() <= 12 * factor + 0.01,
                         qPrintable(window->objectName() + '/' + name->objectName()));
        }
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"

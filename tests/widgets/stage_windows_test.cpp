// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_ui.h"
#include "gui/app/stage_tab.h"
#include "gui/common/stage_window.h"
#include "tests/widgets/message_catcher.h"
#include "tests/widgets/running_program.h"
#include "tests/widgets/scripted_dialogs.h"

using namespace vexo;

// Real widgets on the offscreen platform: typing, focus, message boxes.
class StageWindowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::RunningProgram> app_;

    view::StageWindow* open(StageId stage) {
        QTest::mouseClick(app_->ui.mainWindow()->tab(stage), Qt::LeftButton);
        view::StageWindow* window = app_->ui.stageWindow(stage);
        if (!window) return nullptr;
        // Activation comes asynchronously, after the click that showed the window.
        for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i) QTest::qWait(10);
        return QApplication::activeWindow() == window ? window : nullptr;
    }
    QWidget* box(StageId stage, int index) {
        return app_->ui.stageWindow(stage)->widgetFor({stage, FieldRef::Kind::ScoreBox, index});
    }
    QWidget* save(StageId stage) {
        return app_->ui.stageWindow(stage)->widgetFor({stage, FieldRef::Kind::SaveButton, 0});
    }

private Q_SLOTS:
    void init() {
        app_ = std::make_unique<test::RunningProgram>();
        QVERIFY(app_->waitUntilActive());
    }
    void cleanup() { app_.reset(); }

    void tabShowsTheGroupWindowAndPressesItsTab() {
        QPointer<view::StageWindow> window = open(e2000::GroupB);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Групп B"));
        QVERIFY(app_->ui.mainWindow()->tab(e2000::GroupB)->isPressedPicture());
        QCOMPARE(e2000::ShowB(app_->core), kTrue);
        QTest::mouseClick(app_->ui.mainWindow()->tab(e2000::GroupC), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QVERIFY(!app_->ui.mainWindow()->tab(e2000::GroupB)->isPressedPicture());
        // Hidden, not gone: the same window shows again.
        QTest::qWait(20);
        QVERIFY(window);
        QCOMPARE(open(e2000::GroupB), window.data());
    }

    void typingWalksTheFocusThroughAGroup() {
        view::StageWindow* window = open(e2000::GroupA);
        QVERIFY(window);
        QCOMPARE(QApplication::focusWidget(), box(e2000::GroupA, 0));
        const char* digits = "210211001320";
        for (int i = 0; i < 12; ++i) {
            QTest::keyClicks(nullptr, QString(QChar(digits[i])));
            QWidget* expected = i == 11 ? save(e2000::GroupA) : box(e2000::GroupA, i + 1);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        // The cross table and the standings show the typed results.
        QStringList texts;
        for (QLabel* l : window->findChildren<QLabel*>()) texts << l->text();
        QVERIFY(texts.contains(QStringLiteral("2:1")));
        QVERIFY(texts.contains(QStringLiteral("1:2")));
        QCOMPARE(box(e2000::GroupA, 0)->accessibleName(),
                 QStringLiteral("Германия–Румыния, Германия"));
        QCOMPARE(QString::fromStdString(app_->core.group(e2000::GroupA).standing(0).texts().goals),
                 QStringLiteral("5 : 2"));
    }

    // Ctrl+S presses Save in a stage window, from a score box too, and Save All in the main
    // window.
    void ctrlSSavesTheWindowItIsPressedIn() {
        QVERIFY(open(e2000::GroupA));
        QTest::keyClicks(nullptr, QStringLiteral("21"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        std::string expected = "2\r\n1\r\n";
        for (int line = 2; line < 12; ++line) expected += "\r\n";
        QCOMPARE(app_->dir.read("VexoRezA.txt"), expected);
        QVERIFY(app_->dir.read("VexoRezB.txt").empty());

        app_->core.clickStageExit(e2000::GroupA);
        app_->ui.mainWindow()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), app_->ui.mainWindow());
        QTest::keyClick(app_->ui.mainWindow(), Qt::Key_S, Qt::ControlModifier);
        for (const char* file : {"VexoRezB.txt", "VexoRe14.txt", "VexoRe1.txt"})
            QVERIFY2(app_->dir.read(file).size(), file);
    }

    void badInputRaisesTheBoxAfterTheFocusMoveAndTypingGoesOn() {
        view::StageWindow* window = open(e2000::GroupD);
        QVERIFY(window);
        test::MessageCatcher catcher;
        QTest::keyClicks(nullptr, QStringLiteral("1"));  // Text0(0), focus to Text1(0)
        auto* second = static_cast<QLineEdit*>(box(e2000::GroupD, 1));
        // A text set from outside (a screen reader, automation) is a change like a keystroke:
        // each runs the check once, and setting the same text again runs nothing.
        second->setText(QStringLiteral("x"));
        QCOMPARE(catcher.seen.size(), 1);
        second->setText(QStringLiteral("x"));
        QCOMPARE(catcher.seen.size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), window);
        // The box the focus came back to has its text selected: "y" replaces "x".
        QVERIFY(second->hasSelectedText());
        QTest::keyClicks(second, QStringLiteral("y"));
        QCOMPARE(catcher.seen.size(), 2);
        for (const auto& seen : catcher.seen) {
            QCOMPARE(seen.title, QStringLiteral("Vexo2000"));
            QCOMPARE(seen.text, QStringLiteral("Incorrect data input"));
            QCOMPARE(seen.icon, QMessageBox::NoIcon);
            QCOMPARE(seen.buttons.size(), 1);
            QCOMPARE(seen.focusWhenShown, second);
        }
        // Back in the window that raised it, the focus where the rule put it.
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QCOMPARE(QApplication::focusWidget(), second);
        QCOMPARE(second->text(), QStringLiteral("y"));
        QTest::keyClicks(nullptr, QStringLiteral("3"));
        QCOMPARE(QApplication::focusWidget(), box(e2000::GroupD, 2));
    }

    // A screen reader's "press" reaches the tabs and the Exit button while a message box is
    // modal: the window that owns the box, and the box in it that raised it, are hidden under
    // it and must outlive it.
    void tabOrExitPressedWhileAMessageIsOpen_data() {
        QTest::addColumn<bool>("byTab");
        QTest::newRow("another stage's tab") << true;
        QTest::newRow("the window's Exit") << false;
    }
    void tabOrExitPressedWhileAMessageIsOpen() {
        QFETCH(bool, byTab);
        QPointer<view::StageWindow> window = open(e2000::GroupA);
        QVERIFY(window);
        QWidget* pressed = app_->ui.mainWindow()->tab(e2000::GroupB);
        if (!byTab) {
            for (QPushButton* b : window->findChildren<QPushButton*>())
                if (b->objectName() == QLatin1String("butExit")) pressed = b;
        }
        int boxes = 0;
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            ++boxes;
            QAccessibleActionInterface* actions =
                QAccessible::queryAccessibleInterface(pressed)->actionInterface();
            actions->doAction(QAccessibleActionInterface::pressAction());
            QTest::qWait(300);  // the press clicks a moment later
            // What was left to be deleted later goes now, inside the box's own loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            box->button(QMessageBox::Ok)->click();
        });
        closer.start();
        QTest::keyClicks(nullptr, QStringLiteral("x"));
        QTest::keyClicks(nullptr, QStringLiteral("1"));  // the row is checked: x is no score
        closer.stop();
        QCOMPARE(boxes, 1);
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QCOMPARE(e2000::ShowA(app_->core), kFalse);
        QCOMPARE(e2000::ShowB(app_->core), byTab ? kTrue : kFalse);
        QCOMPARE(app_->core.group(e2000::GroupA).Text0(0), std::string("x"));
        // Shown again, the window is the same, with the texts typed.
        QCOMPARE(open(e2000::GroupA), window.data());
        QCOMPARE(static_cast<QLineEdit*>(box(e2000::GroupA, 1))->text(), QStringLiteral("1"));
    }

    // Each message belongs to the window whose field raised it: the stage window while it
    // shows, the main window for a stage loaded while hidden, and a second box of one load as
    // much as the first.
    void everyMessageBelongsToTheWindowThatRaisedIt() {
        test::ScriptedDialogs dialogs;
        app_.reset();
        app_ = std::make_unique<test::RunningProgram>(dialogs);
        QVERIFY(app_->waitUntilActive());
        app_->dir.write("VexoRezA.txt", "x\r\n1\r\ny\r\n2\r\n");
        app_->dir.write("VexoRezB.txt", "z\r\n1\r\n");
        view::StageWindow* a = open(e2000::GroupA);
        QVERIFY(a);
        for (QPushButton* b : a->findChildren<QPushButton*>())
            if (b->objectName() == QLatin1String("butLoad")) QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(dialogs.asked.size(), 2);
        // The focus where the group's rule put it, on the second bad text, selected.
        QCOMPARE(QApplication::focusWidget(), box(e2000::GroupA, 2));
        QVERIFY(static_cast<QLineEdit*>(box(e2000::GroupA, 2))->hasSelectedText());
        QTest::mouseClick(app_->mainButton("butLoad"), Qt::LeftButton);  // A again, and B
        QCOMPARE(dialogs.asked.size(), 3);  // A's texts are already in: A raises nothing more
        QCOMPARE(dialogs.asked[0].owner.data(), a);
        QCOMPARE(dialogs.asked[1].owner.data(), a);
        QCOMPARE(dialogs.asked[2].owner.data(), app_->ui.mainWindow());
        for (const auto& asked : dialogs.asked)
            QCOMPARE(asked.text, QStringLiteral("Incorrect data input"));
    }

    // A line that starts with a byte-order mark is a text like any other: the box shows every
    // character of it and the file loads alike whether its window shows or not.
    void aByteOrderMarkLoadsAlikeShownOrHidden() {
        const std::string file =
            "\xEF\xBB\xBF"
            "2\r\n1\r\n3\r\n\xEF\xBB\xBF\r\n";
        struct Outcome {
            std::vector<std::string> boxes, cells;
            QStringList messages;
            std::string saved;
        };
        const auto load = [&](bool shown) {
            test::ScriptedDialogs dialogs;
            test::RunningProgram app(dialogs);
            app.dir.write("VexoRezC.txt", file);
            if (shown) {
                QTest::mouseClick(app.ui.mainWindow()->tab(e2000::GroupC), Qt::LeftButton);
                auto* first = static_cast<QLineEdit*>(
                    app.ui.stageWindow(e2000::GroupC)
                        ->widgetFor({e2000::GroupC, FieldRef::Kind::ScoreBox, 0}));
                e2000::LoadC(app.core);
                [&] { QCOMPARE(first->text(), QStringLiteral("\uFEFF2")); }();
            } else {
                e2000::LoadC(app.core);
            }
            Outcome out;
            const GroupStage& group = app.core.group(e2000::GroupC);
            for (int b = 0; b < 12; ++b) out.boxes.push_back(group.box(b));
            for (int c = 0; c < 12; ++c) out.cells.push_back(group.cell(c));
            out.messages = dialogs.messages();
            e2000::SaveC(app.core);
            out.saved = app.dir.read("VexoRezC.txt");
            return out;
        };
        const Outcome shown = load(true);
        if (QTest::currentTestFailed()) return;
        const Outcome hidden = load(false);
        QCOMPARE(shown.boxes, hidden.boxes);
        QCOMPARE(shown.cells, hidden.cells);
        QCOMPARE(shown.messages, hidden.messages);
        QCOMPARE(shown.saved, hidden.saved);
        std::string saved = file;
        for (int line = 4; line < 12; ++line) saved += "\r\n";
        QCOMPARE(hidden.saved, saved);
        QCOMPARE(hidden.messages.size(), 2);  // neither row has two scores
    }

    void knockoutEntryOpensPenaltyBoxesAndEndsOnSave() {
        view::StageWindow* window = open(e2000::Final);
        QVERIFY(window);
        QWidget* penalty = box(e2000::Final, 2);
        QVERIFY(!penalty->isEnabled());
        QTest::keyClicks(nullptr, QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), box(e2000::Final, 1));
        QTest::keyClicks(nullptr, QStringLiteral("1"));
        QVERIFY(penalty->isEnabled());
        QVERIFY(box(e2000::Final, 3)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), penalty);
        QTest::keyClicks(nullptr, QStringLiteral("54"));
        QCOMPARE(QApplication::focusWidget(), save(e2000::Final));
    }

    void aPastedLineBreakShowsAsTheBlankTheBoxHolds() {
        QVERIFY(open(e2000::GroupC));
        auto* first = static_cast<QLineEdit*>(box(e2000::GroupC, 0));
        QApplication::clipboard()->setText(QStringLiteral("1\n2"));
        first->paste();
        QCOMPARE(QString::fromStdString(app_->core.group(e2000::GroupC).Text0(0)),
                 QStringLiteral("1 2"));
        QCOMPARE(first->text(), QStringLiteral("1 2"));
    }

    void exitButtonHidesTheWindowAndKeepsItsTextsAndPlace() {
        QPointer<view::StageWindow> window = open(e2000::Quarter);
        QVERIFY(window);
        const QPoint place = window->pos() + QPoint(37, -21);
        window->move(place);
        QTest::keyClicks(nullptr, QStringLiteral("4"));
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("Exit")) QTest::mouseClick(b, Qt::LeftButton);
        }
        QVERIFY(!window->isVisible());
        QCOMPARE(e2000::Show14(app_->core), kFalse);
        QTest::qWait(20);
        QVERIFY(window);
        QCOMPARE(open(e2000::Quarter), window.data());
        QCOMPARE(window->pos(), place);
        QCOMPARE(static_cast<QLineEdit*>(box(e2000::Quarter, 0))->text(), QStringLiteral("4"));
    }
};

QTEST_MAIN(StageWindowsTest)
#include "stage_windows_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "core/app/championship.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_ui.h"
#include "gui/app/stage_tab.h"
#include "gui/common/stage_window.h"
#include "tests/widgets/message_catcher.h"
#include "tests/widgets/running_program.h"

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
        QPointer<view::StageWindow> window = open(StageId::GroupB);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Групп B"));
        QVERIFY(app_->ui.mainWindow()->tab(StageId::GroupB)->isPressedPicture());
        QCOMPARE(app_->core.ShowB, kTrue);
        QTest::mouseClick(app_->ui.mainWindow()->tab(StageId::GroupC), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QVERIFY(!app_->ui.mainWindow()->tab(StageId::GroupB)->isPressedPicture());
        // Hidden, not gone: the same window shows again.
        QTest::qWait(20);
        QVERIFY(window);
        QCOMPARE(open(StageId::GroupB), window.data());
    }

    void typingWalksTheFocusThroughAGroup() {
        view::StageWindow* window = open(StageId::GroupA);
        QVERIFY(window);
        QCOMPARE(QApplication::focusWidget(), box(StageId::GroupA, 0));
        const char* digits = "210211001320";
        for (int i = 0; i < 12; ++i) {
            QTest::keyClicks(nullptr, QString(QChar(digits[i])));
            QWidget* expected = i == 11 ? save(StageId::GroupA) : box(StageId::GroupA, i + 1);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        // The cross table and the standings show the typed results.
        QStringList texts;
        for (QLabel* l : window->findChildren<QLabel*>()) texts << l->text();
        QVERIFY(texts.contains(QStringLiteral("2:1")));
        QVERIFY(texts.contains(QStringLiteral("1:2")));
        QCOMPARE(box(StageId::GroupA, 0)->accessibleName(),
                 QStringLiteral("Германия–Румыния, Германия"));
        QCOMPARE(QString::fromStdString(app_->core.group(StageId::GroupA).standing(0).lebG),
                 QStringLiteral("5 : 2"));
    }

    void badInputRaisesTheBoxAfterTheFocusMoveAndTypingGoesOn() {
        view::StageWindow* window = open(StageId::GroupD);
        QVERIFY(window);
        test::MessageCatcher catcher;
        QTest::keyClicks(nullptr, QStringLiteral("1"));  // Text0(0), focus to Text1(0)
        auto* second = static_cast<QLineEdit*>(box(StageId::GroupD, 1));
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
        QCOMPARE(QApplication::focusWidget(), box(StageId::GroupD, 2));
    }

    void knockoutEntryOpensPenaltyBoxesAndEndsOnSave() {
        view::StageWindow* window = open(StageId::Final);
        QVERIFY(window);
        QWidget* penalty = box(StageId::Final, 2);
        QVERIFY(!penalty->isEnabled());
        QTest::keyClicks(nullptr, QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), box(StageId::Final, 1));
        QTest::keyClicks(nullptr, QStringLiteral("1"));
        QVERIFY(penalty->isEnabled());
        QVERIFY(box(StageId::Final, 3)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), penalty);
        QTest::keyClicks(nullptr, QStringLiteral("54"));
        QCOMPARE(QApplication::focusWidget(), save(StageId::Final));
    }

    void aPastedLineBreakShowsAsTheBlankTheBoxHolds() {
        QVERIFY(open(StageId::GroupC));
        auto* first = static_cast<QLineEdit*>(box(StageId::GroupC, 0));
        QApplication::clipboard()->setText(QStringLiteral("1\n2"));
        first->paste();
        QCOMPARE(QString::fromStdString(app_->core.group(StageId::GroupC).Text0(0)),
                 QStringLiteral("1 2"));
        QCOMPARE(first->text(), QStringLiteral("1 2"));
    }

    void exitButtonHidesTheWindowAndKeepsItsTextsAndPlace() {
        QPointer<view::StageWindow> window = open(StageId::Quarter);
        QVERIFY(window);
        const QPoint place = window->pos() + QPoint(37, -21);
        window->move(place);
        QTest::keyClicks(nullptr, QStringLiteral("4"));
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("Exit")) QTest::mouseClick(b, Qt::LeftButton);
        }
        QVERIFY(!window->isVisible());
        QCOMPARE(app_->core.Show14, kFalse);
        QTest::qWait(20);
        QVERIFY(window);
        QCOMPARE(open(StageId::Quarter), window.data());
        QCOMPARE(window->pos(), place);
        QCOMPARE(static_cast<QLineEdit*>(box(StageId::Quarter, 0))->text(), QStringLiteral("4"));
    }
};

QTEST_MAIN(StageWindowsTest)
#include "stage_windows_test.moc"

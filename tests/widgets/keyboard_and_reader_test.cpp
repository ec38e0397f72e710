// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "core/data/tournament.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_ui.h"
#include "gui/app/stage_tab.h"
#include "gui/common/stage_window.h"
#include "tests/widgets/message_catcher.h"
#include "tests/widgets/running_program.h"

using namespace vexo;

// What a keyboard or screen-reader user meets: every route into a score box, Enter on buttons,
// the stage shortcuts and what the accessible names say.
class KeyboardAndReaderTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::RunningProgram> app_;

    view::StageWindow* window(StageId stage) { return app_->ui.stageWindow(stage); }
    QLineEdit* box(StageId stage, int index) {
        return static_cast<QLineEdit*>(
            window(stage)->widgetFor({stage, FieldRef::Kind::ScoreBox, index}));
    }
    QPushButton* stageButton(StageId stage, const char* name) {
        return window(stage)->findChild<QPushButton*>(QLatin1String(name));
    }
    // Presses a key where the keyboard focus is.
    static void pressKey(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }
    // Presses Ctrl+digit where the keyboard is, as the user would.
    void pressShortcut(int digit) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                      : QApplication::activeWindow();
        QVERIFY(target);
        QTest::keyClick(target, Qt::Key(Qt::Key_0 + digit), Qt::ControlModifier);
    }
    void openByShortcut(StageId stage) {
        pressShortcut(indexOf(stage) + 1);
        QVERIFY(window(stage));
        QTRY_COMPARE(QApplication::activeWindow(), window(stage));
    }
    static QString accessibleName(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    }
    QLabel* label(StageId stage, const QString& name) {
        return window(stage)->findChild<QLabel*>(name);
    }

private Q_SLOTS:
    void init() {
        app_ = std::make_unique<test::RunningProgram>();
        QVERIFY(app_->waitUntilActive());
    }
    void cleanup() { app_.reset(); }

    // A screen reader's or automation's text reaches the core as typing does: the check runs,
    // the focus moves, the cells fill and Save writes it.
    void textSetFromOutsideCounts() {
        openByShortcut(e2000::GroupA);
        const auto setByReader = [](QLineEdit* edit, const QString& text) {
            QAccessibleEditableTextInterface* editable =
                QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
            QVERIFY(editable);
            editable->replaceText(0, int(edit->text().size()), text);
        };
        setByReader(box(e2000::GroupA, 0), QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), box(e2000::GroupA, 1));
        box(e2000::GroupA, 1)->setText(QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), box(e2000::GroupA, 2));
        QCOMPARE(label(e2000::GroupA, QStringLiteral("lebA_0"))->text(), QStringLiteral("2:1"));
        QTest::keyClicks(box(e2000::GroupA, 2), QStringLiteral("0"));
        box(e2000::GroupA, 2)->undo();  // back to empty
        QCOMPARE(app_->core.boxText(e2000::GroupA, 2), std::string());
        QCOMPARE(QApplication::focusWidget(), box(e2000::GroupA, 3));
        QTest::keyClick(stageButton(e2000::GroupA, "butSave"), Qt::Key_Space);
        QVERIFY(app_->dir.read("VexoRezA.txt").starts_with("2\r\n1\r\n\r\n"));

        // The knockout windows alike: a level score set from outside opens the penalty boxes.
        openByShortcut(e2000::Final);
        box(e2000::Final, 0)->setText(QStringLiteral("1"));
        setByReader(box(e2000::Final, 1), QStringLiteral("1"));
        QVERIFY(box(e2000::Final, 2)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), box(e2000::Final, 2));
    }

    void enterPressesTheFocusedButtonAndNothingInABox_data() {
        QTest::addColumn<StageId>("stage");
        QTest::newRow("group") << e2000::GroupC;
        QTest::newRow("knockout") << e2000::Quarter;
    }
    void enterPressesTheFocusedButtonAndNothingInABox() {
        QFETCH(StageId, stage);
        const std::string file(euro2000().stage(stage).fileName);
        app_->dir.write(file, "3\r\n\r\n");
        openByShortcut(stage);
        test::MessageCatcher catcher;
        pressKey(Qt::Key_Return);  // in the first box: nothing
        QCOMPARE(QApplication::focusWidget(), box(stage, 0));
        QCOMPARE(box(stage, 0)->text(), QString());

        stageButton(stage, "butLoad")->setFocus();
        pressKey(Qt::Key_Return);
        QCOMPARE(box(stage, 0)->text(), QStringLiteral("3"));
        stageButton(stage, "butSave")->setFocus();
        box(stage, 0)->setText(QStringLiteral("4"));  // the focus stays on Save: no partner yet
        stageButton(stage, "butSave")->setFocus();
        pressKey(Qt::Key_Enter);
        QVERIFY(app_->dir.read(file).starts_with("4\r\n"));
        stageButton(stage, "butExit")->setFocus();
        pressKey(Qt::Key_Return);
        QVERIFY(!window(stage)->isVisible());
        QCOMPARE(app_->core.showFlag(stage), kFalse);
        QVERIFY(catcher.seen.isEmpty());
    }

    // The main window's buttons too: Enter and Return press the focused one.
    void enterPressesTheMainWindowsButtons() {
        const auto press = [&](const char* name, Qt::Key key) {
            QPushButton* b = app_->mainButton(name);
            app_->ui.mainWindow()->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), app_->ui.mainWindow());
            b->setFocus();
            pressKey(key);
        };
        press("butHelp", Qt::Key_Return);
        QVERIFY(app_->core.windowVisible(WindowId::Help));
        press("butAbout", Qt::Key_Enter);
        QVERIFY(app_->core.windowVisible(WindowId::About));
        press("butSave", Qt::Key_Return);
        QCOMPARE(app_->dir.read("VexoRe1.txt"), std::string("\r\n\r\n\r\n\r\n"));
    }

    // A key presses a button only when it went down and came up on it: the release of a key
    // pressed elsewhere (the Enter that closed a message box) presses nothing, nor does a press
    // whose release has not come yet.
    void aKeyPressesAButtonOnlyWhenItWentDownAndUpThere_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("main window, Return") << "frmFirst/butAbout" << Qt::Key_Return;
        QTest::newRow("main window, Enter") << "frmFirst/butHelp" << Qt::Key_Enter;
        QTest::newRow("main window, Space") << "frmFirst/butAbout" << Qt::Key_Space;
        QTest::newRow("stage window, Return") << "frmG_C/butExit" << Qt::Key_Return;
        QTest::newRow("stage window, Space") << "frmG_C/butSave" << Qt::Key_Space;
        QTest::newRow("About, Return") << "frmAbout/cmdOK" << Qt::Key_Return;
        QTest::newRow("About, Space") << "frmAbout/cmdOK" << Qt::Key_Space;
        // Enter on System Info... presses the dialog's default button, OK.
        QTest::newRow("About's default, Enter") << "frmAbout/cmdSysInfo" << Qt::Key_Enter;
    }
    void aKeyPressesAButtonOnlyWhenItWentDownAndUpThere() {
        QFETCH(QString, button);
        QFETCH(Qt::Key, key);
        const QString windowName = button.section(u'/', 0, 0);
        if (windowName == QLatin1String("frmG_C")) openByShortcut(e2000::GroupC);
        if (windowName == QLatin1String("frmAbout")) app_->core.clickAbout();
        QWidget* window = windowName == QLatin1String("frmFirst")
                              ? app_->ui.mainWindow()
                              : app_->ui.mainWindow()->findChild<QWidget*>(windowName);
        QVERIFY(window);
        auto* b = window->findChild<QPushButton*>(button.section(u'/', 1));
        QVERIFY(b);
        QPushButton* pressed =
            b->autoDefault() ? b : window->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        b->setFocus();
        QSignalSpy clicks(pressed, &QPushButton::clicked);
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyRelease(b, key, modifiers);
        QCOMPARE(clicks.size(), 0);
        QTest::keyPress(b, key, modifiers);
        QCOMPARE(clicks.size(), 0);
        QTest::keyRelease(b, key, modifiers);
        QCOMPARE(clicks.size(), 1);
    }

    // A digit typed where the program has put the focus replaces the score there: after a tab,
    // a shortcut, the walk from box to box, a message box closing.
    void aDigitTypedOverALoadedScoreReplacesIt_data() {
        QTest::addColumn<StageId>("stage");
        QTest::newRow("group") << e2000::GroupB;
        QTest::newRow("knockout") << e2000::Semi;
    }
    void aDigitTypedOverALoadedScoreReplacesIt() {
        QFETCH(StageId, stage);
        app_->dir.write(std::string(euro2000().stage(stage).fileName), "3\r\n4\r\n5\r\n6\r\n");
        app_->core.clickStageLoad(stage);
        test::MessageCatcher catcher;
        QTest::mouseClick(app_->ui.mainWindow()->tab(stage), Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), window(stage));
        QCOMPARE(QApplication::focusWidget(), box(stage, 0));
        QTest::keyClicks(nullptr, QStringLiteral("1"));  // over "3", from the tab
        QCOMPARE(box(stage, 0)->text(), QStringLiteral("1"));
        // The walk: the second score of the row or match.
        QCOMPARE(QApplication::focusWidget(), box(stage, 1));
        QTest::keyClicks(nullptr, QStringLiteral("2"));
        QCOMPARE(box(stage, 1)->text(), QStringLiteral("2"));
        QCOMPARE(app_->core.boxText(stage, 0), std::string("1"));
        QCOMPARE(app_->core.boxText(stage, 1), std::string("2"));
        pressShortcut(indexOf(stage) + 1);  // the window shows already: back to its first box
        QTRY_COMPARE(QApplication::focusWidget(), box(stage, 0));
        QTest::keyClicks(nullptr, QStringLiteral("x"));  // a message; its box closes
        QCOMPARE(catcher.seen.size(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), box(stage, 0));
        QTest::keyClicks(nullptr, QStringLiteral("5"));
        QCOMPARE(box(stage, 0)->text(), QStringLiteral("5"));
        QCOMPARE(catcher.seen.size(), 1);
    }

    // Two digits typed over a played match, from its first box: the first lands the focus in
    // the same match's second box, whose text is the one selected, so the second digit changes
    // that match and nothing else.
    void aCorrectionTypedOverAPlayedMatchChangesThatMatchOnly_data() {
        QTest::addColumn<StageId>("stage");
        QTest::addColumn<QString>("file");  // the real results of 2000
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("next");  // where the focus goes once the match is typed
        QTest::newRow("group") << e2000::GroupA << QStringLiteral("1 1 3 2 0 1 1 0 3 0 2 3")
                               << QStringLiteral("20") << 2;
        QTest::newRow("knockout") << e2000::Quarter << QStringLiteral("0 2 - - 2 0 - - 1 6")
                                  << QStringLiteral("21") << 4;
        // The first digit typed over itself changes nothing, yet leads on as another would.
        QTest::newRow("group, first digit kept")
            << e2000::GroupA << QStringLiteral("1 1 3 2 0 1 1 0 3 0 2 3") << QStringLiteral("12")
            << 2;
        QTest::newRow("knockout, first digit kept")
            << e2000::Quarter << QStringLiteral("0 2 - - 2 0 - - 1 6") << QStringLiteral("03") << 4;
    }
    void aCorrectionTypedOverAPlayedMatchChangesThatMatchOnly() {
        QFETCH(StageId, stage);
        QFETCH(QString, file);
        QFETCH(QString, typed);
        QFETCH(int, next);
        QStringList boxes = file.split(u' ');
        boxes.replaceInStrings(QStringLiteral("-"), QString());
        app_->dir.write(
            std::string(euro2000().stage(stage).fileName),
            (boxes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toStdString());
        app_->core.clickStageLoad(stage);
        test::MessageCatcher catcher;
        openByShortcut(stage);
        QCOMPARE(QApplication::focusWidget(), box(stage, 0));
        QTest::keyClicks(nullptr, typed.left(1));
        QCOMPARE(QApplication::focusWidget(), box(stage, 1));
        QCOMPARE(box(stage, 1)->selectedText(), boxes[1]);
        QTest::keyClicks(nullptr, typed.mid(1));
        QCOMPARE(QApplication::focusWidget(), box(stage, next));
        boxes[0] = typed.left(1);
        boxes[1] = typed.mid(1);
        for (int b = 0; b < boxes.size(); ++b) QCOMPARE(box(stage, b)->text(), boxes[b]);
        QVERIFY(catcher.seen.isEmpty());
    }

    // The selection the program made stays while the window is behind another, however it was
    // lost meanwhile, until the user types or clicks in the box.
    void theProgramsSelectionOutlivesAnotherWindowInFront() {
        app_->dir.write("VexoRezD.txt", "7\r\n8\r\n");
        e2000::LoadD(app_->core);
        openByShortcut(e2000::GroupD);
        QLineEdit* first = box(e2000::GroupD, 0);
        QCOMPARE(QApplication::focusWidget(), first);
        const auto throughAnotherWindow = [&] {
            app_->ui.mainWindow()->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), app_->ui.mainWindow());
            first->deselect();
            window(e2000::GroupD)->activateWindow();
            QTRY_COMPARE(QApplication::focusWidget(), first);
        };
        throughAnotherWindow();
        QVERIFY(first->hasSelectedText());
        QTest::keyClick(first, Qt::Key_End);  // the user moves in the box: the selection is theirs
        throughAnotherWindow();
        QVERIFY(!first->hasSelectedText());
    }

    void helpClosesOnEscape() {
        QTest::keyClick(app_->ui.mainWindow(), Qt::Key_F1);
        QPointer<QWidget> help = app_->ui.dialog(WindowId::Help);
        QVERIFY(help);
        QTRY_VERIFY(help->isActiveWindow());
        pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!help);
        QVERIFY(!app_->core.windowExists(WindowId::Help));
    }

    // From the main window and from every stage window, Ctrl+N does what the tab does and
    // leaves the focus in the stage's first box, on every opening.
    void shortcutsOpenEveryStageAtItsFirstBox() {
        for (const StageFacts& facts : euro2000().stages()) {
            openByShortcut(facts.id);
            for (const StageFacts& other : euro2000().stages()) {
                QCOMPARE(app_->core.showFlag(other.id), other.id == facts.id ? kTrue : kFalse);
                QCOMPARE(app_->ui.mainWindow()->tab(other.id)->isPressedPicture(),
                         other.id == facts.id);
            }
            QTRY_COMPARE(QApplication::focusWidget(), box(facts.id, 0));
            QCOMPARE(app_->ui.mainWindow()->tab(facts.id)->accessibleDescription(),
                     QStringLiteral("открыта, Ctrl+%1").arg(indexOf(facts.id) + 1));
        }
        // Back to a stage left with the focus on a button, and from the main window.
        stageButton(e2000::Final, "butExit")->setFocus();
        pressKey(Qt::Key_Space);
        QTRY_COMPARE(QApplication::activeWindow(), app_->ui.mainWindow());
        QCOMPARE(app_->ui.mainWindow()->tab(e2000::Final)->accessibleDescription(),
                 QStringLiteral("Ctrl+7"));
        openByShortcut(e2000::Final);
        QTRY_COMPARE(QApplication::focusWidget(), box(e2000::Final, 0));
        // A click on the tab of the window showing changes nothing; on another tab it opens
        // that stage at its first box.
        stageButton(e2000::Final, "butSave")->setFocus();
        QTest::mouseClick(app_->ui.mainWindow()->tab(e2000::Final), Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(QApplication::focusWidget(), stageButton(e2000::Final, "butSave"));
        QTest::mouseClick(app_->ui.mainWindow()->tab(e2000::Semi), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), box(e2000::Semi, 0));

        pressKey(Qt::Key_F1);
        QVERIFY(app_->ui.dialog(WindowId::Help));
    }

    void standingsCellsAndFlagsReadAsSentences() {
        openByShortcut(e2000::GroupA);
        app_->core.setBox(e2000::GroupA, 0, "2");
        app_->core.setBox(e2000::GroupA, 1, "1");
        const QString germany =
            QStringLiteral("Германия: В 1, Н 0, П 0, мячи 2 : 1, очки 3, место 1");
        for (const char* array : {"lebV", "lebN", "lebP", "lebG", "lebO", "LebM"}) {
            QCOMPARE(accessibleName(label(e2000::GroupA, QStringLiteral("%1_0").arg(array))),
                     germany);
        }
        QLabel* first = label(e2000::GroupA, QStringLiteral("LebM_0"));
        QCOMPARE(first->text(), QStringLiteral("1"));
        QCOMPARE(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Description),
                 QStringLiteral("выходит в четвертьфинал"));
        QLabel* fourth = nullptr;
        for (int s = 0; s < kGroupTeams; ++s) {
            QLabel* place = label(e2000::GroupA, QStringLiteral("LebM_%1").arg(s));
            if (place->text() == QStringLiteral("4")) fourth = place;
        }
        QVERIFY(fourth);
        QCOMPARE(fourth->accessibleDescription(), QString());
        QCOMPARE(label(e2000::GroupA, QStringLiteral("lebV_0"))->text(), QStringLiteral("1"));

        QCOMPARE(accessibleName(label(e2000::GroupA, QStringLiteral("lebA_0"))),
                 QStringLiteral("Германия – Румыния 2:1"));
        QCOMPARE(accessibleName(label(e2000::GroupA, QStringLiteral("lebB_0"))),
                 QStringLiteral("Румыния – Германия 1:2"));
        QCOMPARE(accessibleName(label(e2000::GroupA, QStringLiteral("lebB_4"))),
                 QStringLiteral("Германия – Португалия, не сыгран"));

        openByShortcut(e2000::Final);
        QWidget* flag = window(e2000::Final)->findChild<QWidget*>(QStringLiteral("imgA_0"));
        QCOMPARE(accessibleName(flag), QStringLiteral("Флаг: пусто"));
    }

    // The fixture headings and the buttons use the window font and the headings share one
    // baseline; none of them is wider than its place.
    void groupHeadingsAndButtonsInTheWindowFont() {
        openByShortcut(e2000::GroupB);
        view::StageWindow* group = window(e2000::GroupB);
        QList<int> baselines;
        for (const char* text : {"Дата", "Время", "Город", "Матч", "Счёт"}) {
            QLabel* heading = nullptr;
            for (QLabel* l : group->findChildren<QLabel*>())
                if (l->text() == QString::fromUtf8(text)) heading = l;
            QVERIFY2(heading, text);
            QCOMPARE(heading->font(), group->font());
            const QFontMetrics metrics(heading->font());
            QVERIFY(metrics.horizontalAdvance(heading->text()) <= heading->width());
            const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, heading->alignment(),
                                                    QSize(heading->width(), metrics.height()),
                                                    heading->contentsRect());
            baselines << heading->y() + drawn.y() + metrics.ascent();
        }
        QCOMPARE(baselines.count(baselines.first()), baselines.size());
        for (const char* name : {"butLoad", "butExit", "butSave"}) {
            QPushButton* b = stageButton(e2000::GroupB, name);
            QCOMPARE(b->font(), group->font());
            QVERIFY(QFontMetrics(b->font()).horizontalAdvance(b->text()) < b->width());
        }
    }
};

QTEST_MAIN(KeyboardAndReaderTest)
#include "keyboard_and_reader_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <ctime>
#include <memory>

#include "core/app/euro2000_names.h"
#include "gui/app/main_window.h"
#include "gui/app/program.h"
#include "gui/app/unsaved_results.h"
#include "gui/common/stage_window.h"
#include "tests/support/temp_folder.h"
#include "tests/widgets/scripted_dialogs.h"
#include "tests/widgets/window_fields.h"

using namespace vexo;

namespace {

// The box at start-up as the user meets it: what it showed, answered with one key.
class QuestionAnswerer {
public:
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon;
        QStringList buttons;
        QString defaultButton;
        QWidget* owner;
    };

    explicit QuestionAnswerer(Qt::Key key) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            QStringList buttons;
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            seen.push_back({box->windowTitle(), box->text(), box->icon(), buttons,
                            box->defaultButton() ? box->defaultButton()->text() : QString(),
                            box->parentWidget()});
            QTest::keyClick(box, key);
        });
        timer_.start();
    }

    QList<Seen> seen;

private:
    QTimer timer_;
};

}  // namespace

// The box that offers, at start-up, what the last session typed and did not save.
class UnsavedResultsTest : public QObject {
    Q_OBJECT

private:
    test::TempFolder dir_;
    std::unique_ptr<view::Program> program_;

    std::string stateFolder() const { return dir_.file("state") + '/'; }
    view::Program& start(view::Dialogs& dialogs = view::qtDialogs()) {
        program_.reset();
        program_ = std::make_unique<view::Program>(dir_.prefix(), stateFolder(), systemRegistry(),
                                                   systemStarter(), systemFileSystem(), dialogs);
        return *program_;
    }
    QStringList backups() const {
        return QDir(QString::fromStdString(stateFolder() + "backups"))
            .entryList(QDir::Files, QDir::Name);
    }

    // A session that types group A's first match and a quarter-final, then ends without a save,
    // as a program that is killed.
    void typeAndLeave() {
        test::ScriptedDialogs quiet;
        view::Program& program = start(quiet);
        program.mainWindow().show();
        Championship& core = program.core();
        core.tabShortcut(e2000::GroupA);
        view::StageWindow* group = program.ui().stageWindow(e2000::GroupA);
        QVERIFY(QTest::qWaitForWindowActive(group));
        QTest::keyClicks(nullptr, "2");
        QTest::keyClicks(group->findChild<QLineEdit*>(QStringLiteral("Text1_0")), "1");
        core.tabShortcut(e2000::Quarter);
        view::StageWindow* quarter = program.ui().stageWindow(e2000::Quarter);
        QTest::keyClicks(quarter->findChild<QLineEdit*>(QStringLiteral("txt1_0")), "3");
        program_.reset();
    }

    // Starts again with the real dialogs and answers the box with key.
    QList<QuestionAnswerer::Seen> startAndAnswer(Qt::Key key) {
        QuestionAnswerer answerer(key);
        view::Program& program = start();
        program.show();
        if (!QTest::qWaitFor([&] { return !answerer.seen.isEmpty(); }, 10000)) return {};
        QTest::qWait(20);
        return answerer.seen;
    }

private Q_SLOTS:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        qputenv("TZ", "UTC");
        tzset();
    }
    void cleanup() {
        program_.reset();
        QDir(QString::fromStdString(dir_.prefix())).removeRecursively();
        QDir().mkpath(QString::fromStdString(dir_.prefix()));
    }

    // Each stage by its window's caption and the local time it was last typed, in the order
    // given, then the sentence about what was dropped.
    void textNamesEachStageAndWhenItWasTyped() {
        JournalFindings findings;
        findings.unsaved = {{e2000::GroupB, 1798155660}, {e2000::Final, 1798155727}};
        const QString plain = view::unsavedResultsText(euro2000(), findings);
        QCOMPARE(plain, QStringLiteral("Results typed in the last session were not saved:\n\n"
                                       "Групп B, last typed 24 Dec 2026 23:41\n"
                                       "Финал, last typed 24 Dec 2026 23:42\n\n"
                                       "Restore them into their windows, or discard them? "
                                       "Discarded results are kept in the backups folder."));
        findings.dropped = "The journal was cut short: its last 2 records were dropped.";
        QCOMPARE(view::unsavedResultsText(euro2000(), findings),
                 plain + QStringLiteral("\n\nThe journal was cut short: its last 2 records "
                                        "were dropped."));
    }

    // Enter takes Restore: the windows then show what was typed, the tables follow, and
    // nothing is saved.
    void enterRestoresTheTexts() {
        typeAndLeave();
        const auto seen = startAndAnswer(Qt::Key_Return);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("Vexo2000"));
        QCOMPARE(seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(seen[0].buttons,
                 QStringList({QStringLiteral("Restore"), QStringLiteral("Discard")}));
        QCOMPARE(seen[0].defaultButton, QStringLiteral("Restore"));
        QCOMPARE(seen[0].owner, &program_->mainWindow());
        QVERIFY2(seen[0].text.contains(QStringLiteral("\nГруппа A, last typed ")),
                 qPrintable(seen[0].text));
        QVERIFY2(seen[0].text.contains(QStringLiteral("\n1/4 Финала, last typed ")),
                 qPrintable(seen[0].text));
        QVERIFY(!seen[0].text.contains(QStringLiteral("Групп B")));

        Championship& core = program_->core();
        core.tabShortcut(e2000::GroupA);
        const QWidget* group = program_->ui().stageWindow(e2000::GroupA);
        QCOMPARE(test::boxText(group, QStringLiteral("Text0_0")), QStringLiteral("2"));
        QCOMPARE(test::boxText(group, QStringLiteral("Text1_0")), QStringLiteral("1"));
        QCOMPARE(test::labelText(group, QStringLiteral("lebA_0")), QStringLiteral("2:1"));
        QCOMPARE(test::labelText(group, QStringLiteral("LebM_0")), QStringLiteral("1"));
        core.tabShortcut(e2000::Quarter);
        const QWidget* quarter = program_->ui().stageWindow(e2000::Quarter);
        QCOMPARE(test::boxText(quarter, QStringLiteral("txt1_0")), QStringLiteral("3"));
        QVERIFY(!QFile::exists(QString::fromStdString(dir_.file("VexoRezA.txt"))));
        QVERIFY(!QFile::exists(QString::fromStdString(dir_.file("VexoRe14.txt"))));
        QVERIFY(backups().isEmpty());

        // Still unsaved: the next start offers them again.
        test::ScriptedDialogs again;
        start(again).show();
        QTRY_COMPARE(again.asked.size(), 1);
        QCOMPARE(again.asked[0].kind, test::ScriptedDialogs::Asked::Kind::Question);
    }

    // Escape takes Discard: the boxes stay empty, the journal sits in the backups, and the next
    // start asks nothing.
    void escapeDiscardsThem() {
        typeAndLeave();
        QCOMPARE(startAndAnswer(Qt::Key_Escape).size(), 1);
        Championship& core = program_->core();
        core.tabShortcut(e2000::GroupA);
        const QWidget* group = program_->ui().stageWindow(e2000::GroupA);
        QCOMPARE(test::boxText(group, QStringLiteral("Text0_0")), QString());
        QCOMPARE(test::labelText(group, QStringLiteral("lebA_0")), QString());
        const QStringList kept = backups();
        QCOMPARE(kept.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^journal\\.\\d{8}-\\d{6}$"))
                     .match(kept[0])
                     .hasMatch(),
                 qPrintable(kept[0]));

        test::ScriptedDialogs again;
        start(again).show();
        QTest::qWait(50);
        QVERIFY(again.asked.isEmpty());
    }

    // A journal that gives nothing back but could not be read whole: a box of its own over the
    // main window says what was dropped.
    void aDamagedJournalIsToldInABoxOfItsOwn() {
        QDir().mkpath(QString::fromStdString(stateFolder()));
        std::FILE* file = std::fopen((stateFolder() + "journal.txt").c_str(), "wb");
        std::fputs("not a journal at all\n", file);
        std::fclose(file);
        test::ScriptedDialogs dialogs;
        view::Program& program = start(dialogs);
        const std::string dropped = program.core().journalFindings().dropped;
        QVERIFY(!dropped.empty());
        program.show();
        QTRY_COMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked[0].kind, test::ScriptedDialogs::Asked::Kind::Message);
        QCOMPARE(dialogs.asked[0].owner.data(), &program.mainWindow());
        QCOMPARE(dialogs.asked[0].text, QString::fromStdString(dropped));
    }

    // A regular file where the state folder should be: the start says the journal could not be
    // read, and the first key typed, once its rule has run, that what is typed is not protected;
    // both boxes belong to the main window, the keyboard comes back to the group's window after
    // the second, and typing goes on without another.
    void aJournalThatCannotBeKeptIsToldOnce() {
        std::FILE* file = std::fopen(dir_.file("state").c_str(), "wb");
        std::fclose(file);
        QuestionAnswerer answerer(Qt::Key_Return);
        view::Program& program = start();
        program.show();
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].owner, &program.mainWindow());
        QCOMPARE(
            answerer.seen[0].text,
            QStringLiteral("The journal could not be read (Not a directory) and was ignored."));

        program.core().tabShortcut(e2000::GroupA);
        view::StageWindow* group = program.ui().stageWindow(e2000::GroupA);
        QVERIFY(QTest::qWaitForWindowActive(group));
        QTest::keyClicks(nullptr, "2");
        QTRY_COMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen[1].owner, &program.mainWindow());
        QCOMPARE(answerer.seen[1].text,
                 QString::fromStdString("Unsaved results are not protected: " + stateFolder() +
                                        "journal.txt: Not a directory"));
        // The keyboard is back in the group's window, where the rule put the focus.
        QTRY_COMPARE(QApplication::focusWidget(),
                     group->findChild<QLineEdit*>(QStringLiteral("Text1_0")));
        QTest::keyClicks(nullptr, "10");
        QCOMPARE(test::boxText(group, QStringLiteral("Text0_0")), QStringLiteral("2"));
        QCOMPARE(test::boxText(group, QStringLiteral("Text1_0")), QStringLiteral("1"));
        QCOMPARE(test::labelText(group, QStringLiteral("lebA_0")), QStringLiteral("2:1"));
        QTest::qWait(50);
        QCOMPARE(answerer.seen.size(), 2);
    }
};

QTEST_MAIN(UnsavedResultsTest)
#include "unsaved_results_test.moc"

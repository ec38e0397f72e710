// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/app/euro2000_names.h"
#include "core/app/tournament_choice.h"
#include "core/data/data_folder.h"
#include "gui/app/championship_chooser.h"
#include "gui/app/main_window.h"
#include "gui/common/championships_dialog.h"
#include "gui/common/stage_window.h"
#include "tests/widgets/running_program.h"
#include "tests/widgets/scripted_dialogs.h"

using namespace vexo;

namespace {

std::string ownDescription(const std::string& id) {
    std::ifstream in(std::string(VEXO_TOURNAMENTS_DIR) + "euro2004.json", std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    std::string text = out.str();
    const std::string shippedId = "\"id\": \"euro2004\"";
    text.replace(text.find(shippedId), shippedId.size(), "\"id\": \"" + id + "\"");
    return text;
}

}  // namespace

// Ctrl+O, the Championships dialog and what its answers do, with the dialogs answered in place
// of the user; the user's data folder is a temporary one.
class ChampionshipChooserTest : public QObject {
    Q_OBJECT

private:
    test::TempFolder home_;
    test::ScriptedDialogs dialogs_;

    std::string keptFolder() const { return keptDescriptionsFolder(defaultDataFolder()); }

private Q_SLOTS:
    void init() {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home_.prefix() + "data"));
        dialogs_ = {};
        std::filesystem::remove_all(home_.file("data"));
    }

    // From the main window and from a stage window alike, over the window it was asked from.
    void ctrlOListsEveryChampionshipOverTheActiveWindow() {
        test::RunningProgram app(dialogs_);
        QVERIFY(app.waitUntilActive());
        QTest::keyClick(app.ui.mainWindow(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs_.asked.size(), 1);
        QCOMPARE(dialogs_.asked[0].kind, test::ScriptedDialogs::Asked::Kind::Championships);
        QCOMPARE(dialogs_.asked[0].owner.data(), app.ui.mainWindow());
        QCOMPARE(dialogs_.listed.size(), shippedChampionships().size());
        const auto open = std::find_if(dialogs_.listed.begin(), dialogs_.listed.end(),
                                       [](const ChampionshipListing& l) { return l.open; });
        QCOMPARE(QString::fromStdString(open->id), QStringLiteral("euro2000"));

        app.core.clickTab(e2000::GroupA);
        QWidget* group = app.ui.stageWindow(e2000::GroupA);
        QTRY_COMPARE(QApplication::activeWindow(), group);
        QTest::keyClick(group, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs_.asked.size(), 2);
        QCOMPARE(dialogs_.asked[1].owner.data(), group);
    }

    // Refused with the reader's line; nothing is kept.
    void aFileThatFailsTheCheckIsToldAndKeepsNothing() {
        test::RunningProgram app(dialogs_);
        home_.write("bad.json", "{\n  \"id\": \"cup\",\n");
        dialogs_.championshipAnswers = {{view::ChampionshipsAnswer::Action::OpenFile, {}}};
        dialogs_.fileToOpen = QString::fromStdString(home_.file("bad.json"));
        view::chooseChampionship(app.ui.mainWindow(), app.core, dialogs_);
        QCOMPARE(dialogs_.messages(),
                 QStringList{QString::fromStdString(home_.file("bad.json") +
                                                    ":3:1: unexpected end of file")});
        QVERIFY(!std::filesystem::exists(keptFolder()));
    }

    // The file is followed all the same; the box says where it could not be kept, and why.
    void aFileThatCannotBeKeptIsToldInTheWindow() {
        home_.write("cup.json", ownDescription("cup"));
        const auto cup =
            std::get<Tournament>(chooseTournament(systemFileSystem(), home_.file("cup.json")));
        std::filesystem::create_directories(defaultDataFolder());
        std::ofstream(keptFolder().substr(0, keptFolder().size() - 1)) << "not a folder";
        test::TempFolder dir;
        view::Program program(dir.prefix(), std::nullopt, systemRegistry(), systemStarter(),
                              systemFileSystem(), dialogs_, cup);
        dialogs_.championshipAnswers = {{view::ChampionshipsAnswer::Action::OpenFile, {}}};
        dialogs_.fileToOpen = QString::fromStdString(home_.file("cup.json"));
        view::chooseChampionship(&program.mainWindow(), program.core(), dialogs_);
        const QStringList told = dialogs_.messages();
        QCOMPARE(told.size(), 2);
        QVERIFY2(told[0].startsWith(QString::fromStdString(
                     "The championship could not be kept as " + keptFolder() + "cup.json: ")),
                 qPrintable(told[0]));
        QVERIFY2(told[1].startsWith(QStringLiteral("This championship is open already")),
                 qPrintable(told[1]));
    }

    void realResultsThatAreNotInstalledAreTold() {
        test::RunningProgram app(dialogs_);
        dialogs_.championshipAnswers = {
            {view::ChampionshipsAnswer::Action::OpenWithRealResults, "euro2000"}};
        view::chooseChampionship(app.ui.mainWindow(), app.core, dialogs_);
        QCOMPARE(dialogs_.messages(),
                 QStringList{QStringLiteral(
                     "The real results of Чемпионат Европы по футболу 2000 are not installed")});
        QCOMPARE(app.core.boxText(e2000::GroupA, 0), std::string());
    }

    // The open row is chosen at first, Enter opens the chosen one, Escape closes; the real
    // results can be asked for only where they are.
    void theDialogsKeys() {
        std::vector<ChampionshipListing> list(3);
        list[0].id = "a";
        list[1].id = "b";
        list[1].open = true;
        list[1].realResults = "/r/b/";
        list[2].id = "c";
        view::ChampionshipsDialog dialog(list, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* rows = dialog.findChild<QTreeWidget*>(QStringLiteral("lstChampionships"));
        auto* withResults = dialog.findChild<QPushButton*>(QStringLiteral("butOpenResults"));
        QCOMPARE(rows->indexOfTopLevelItem(rows->currentItem()), 1);
        QCOMPARE(rows->currentItem()->data(0, Qt::AccessibleTextRole).toString(),
                 QString::fromStdString(list[1].sentence()));
        QVERIFY(withResults->isEnabled());
        QTest::keyClick(rows, Qt::Key_Down);
        QVERIFY(!withResults->isEnabled());
        QTest::keyClick(rows, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(dialog.answer()->id), QStringLiteral("c"));
        QCOMPARE(dialog.answer()->action, view::ChampionshipsAnswer::Action::Open);

        view::ChampionshipsDialog second(list, nullptr);
        second.show();
        QVERIFY(QTest::qWaitForWindowActive(&second));
        QTest::keyClick(&second, Qt::Key_Escape);
        QCOMPARE(second.result(), int(QDialog::Rejected));
        QVERIFY(!second.answer());
    }
};

QTEST_MAIN(ChampionshipChooserTest)
#include "championship_chooser_test.moc"

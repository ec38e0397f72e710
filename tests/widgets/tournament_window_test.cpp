// SPDX-License-Identifier: GPL-3.0-or-later
// The program started for another championship than the 2000 one: its windows show that
// championship's texts, and its files go into a folder of its own.
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/app/tournament_choice.h"
#include "gui/app/main_window.h"
#include "gui/app/program.h"
#include "gui/app/stage_tab.h"
#include "gui/common/stage_window.h"
#include "gui/common/view_support.h"
#include "tests/support/temp_folder.h"
#include "tests/widgets/message_catcher.h"

using namespace vexo;

namespace {

Tournament chosen(const std::string& value) {
    auto choice = chooseTournament(systemFileSystem(), value);
    if (auto* error = std::get_if<DescriptionError>(&choice)) qFatal("%s", error->line.c_str());
    return std::get<Tournament>(std::move(choice));
}

// The 2004 description as a user's own file, with captions and tab texts of its own.
std::string ownDescription() {
    std::ifstream in(VEXO_TOURNAMENTS_DIR "euro2004.json", std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    std::string text = out.str();
    const auto replace = [&text](const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
    };
    replace("\"id\": \"euro2004\"", "\"id\": \"cup\"");
    replace("\"main_caption\": \"VEXO 2000 · ЕВРО 2004\"", "\"main_caption\": \"КУБОК ДВОРА\"");
    replace("\"letter\": \"A\",", "\"letter\": \"A\", \"tab\": \"ПЕРВАЯ\",");
    replace("\"id\": \"final\",", "\"id\": \"final\", \"tab\": \"ГЛАВНЫЙ\",");
    return text;
}

}  // namespace

class TournamentWindowTest : public QObject {
    Q_OBJECT

    // The main window shows the championship's caption, and each tab its stage's text and
    // opens the window of that stage, under its caption and the championship's short name.
    static void showsTheChampionship(const Tournament& tournament, const QString& caption,
                                     const QStringList& tabTexts) {
        test::TempFolder dir;
        view::Program program(championshipFolder(dir.prefix(), tournament),
                              championshipFolder(dir.file("state") + '/', tournament),
                              systemRegistry(), systemStarter(), systemFileSystem(),
                              view::qtDialogs(), tournament);
        view::MainWindow& main = program.mainWindow();
        main.show();
        QCOMPARE(main.windowTitle(), caption);
        QCOMPARE(tournament.stageCount(), tabTexts.size());
        for (int i = 0; i < tournament.stageCount(); ++i) {
            const StageFacts& facts = tournament.stages()[static_cast<std::size_t>(i)];
            auto* tab = main.findChild<view::StageTab*>(view::qs(facts.tabName));
            QVERIFY2(tab, facts.tabName.c_str());
            QCOMPARE(tab->text(), tabTexts[i]);
            QTest::mouseClick(tab, Qt::LeftButton);
            view::StageWindow* window = program.ui().stageWindow(facts.id);
            QVERIFY(window && window->isVisible());
            QCOMPARE(window->windowTitle(),
                     view::qs(facts.caption) + QStringLiteral(" · ЕВРО 2004"));
        }
        // Save All writes the championship's files into its own folder, made for them.
        test::MessageCatcher catcher;
        QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("butSave")), Qt::LeftButton);
        QVERIFY(catcher.seen.isEmpty());
        for (const StageFacts& facts : tournament.stages()) {
            QVERIFY2(
                std::filesystem::is_regular_file(dir.path() / tournament.id() / facts.fileName),
                facts.fileName.c_str());
            QVERIFY(!std::filesystem::exists(dir.path() / facts.fileName));
        }
    }

private Q_SLOTS:
    void aShippedChampionship() {
        showsTheChampionship(
            chosen("euro2004"), QStringLiteral("VEXO 2000 · ЕВРО 2004"),
            {"ГРУППА A", "ГРУППА B", "ГРУППА C", "ГРУППА D", "1/4", "1/2", "ФИНАЛ"});
    }

    void aUsersOwnChampionship() {
        test::TempFolder dir;
        dir.write("cup.json", ownDescription());
        showsTheChampionship(
            chosen(dir.file("cup.json")), QStringLiteral("КУБОК ДВОРА"),
            {"ПЕРВАЯ", "ГРУППА B", "ГРУППА C", "ГРУППА D", "1/4", "1/2", "ГЛАВНЫЙ"});
    }
};

QTEST_MAIN(TournamentWindowTest)
#include "tournament_window_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "core/app/euro2000_names.h"
#include "core/data/tournament.h"
#include "gui/app/stage_tab.h"
#include "tests/widgets/message_catcher.h"
#include "tests/widgets/results_2000.h"
#include "tests/widgets/window_fields.h"

using namespace vexo;
using test::boxText;
using test::labelText;
using test::named;

// The main window: its buttons and pictures, the stage tabs, Load All and Save All.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::RunningProgram> app_;

    QWidget* main() const { return app_->ui.mainWindow(); }

    // The typed texts of every stage as the results of 2000 hold them, by stage.
    static std::vector<const char*> played(StageId stage) {
        for (const test::GroupPlayed& g : test::kGroupsPlayed)
            if (g.group == stage) return {g.scores.begin(), g.scores.end()};
        for (const test::KnockoutPlayed& k : test::kKnockoutsPlayed) {
            if (k.stage == stage)
                return {k.boxes.begin(), k.boxes.begin() + euro2000().stage(stage).lineCount};
        }
        return {};
    }
    static QString boxName(StageId stage, int box) {
        if (euro2000().isGroup(stage)) return named(box % 2 == 0 ? "Text0" : "Text1", box / 2);
        const QByteArray array = "txt" + QByteArray::number(box / 4 + 1);
        return named(array.constData(), box % 4);
    }

private Q_SLOTS:
    void init() {
        app_ = std::make_unique<test::RunningProgram>();
        QVERIFY(app_->waitUntilActive());
    }
    void cleanup() { app_.reset(); }

    void showsItsButtonsAndPictures() {
        QCOMPARE(main()->objectName(), QStringLiteral("frmFirst"));
        QCOMPARE(main()->windowTitle(), QStringLiteral("VEXO 2000"));
        const std::pair<const char*, const char*> buttons[] = {{"butAbout", "About"},
                                                               {"butHelp", "Help"},
                                                               {"butExit", "Exit"},
                                                               {"butLoad", "Load All"},
                                                               {"butSave", "Save All"}};
        for (const auto& [name, text] : buttons) {
            QPushButton* b = app_->mainButton(name);
            QVERIFY2(b, name);
            QCOMPARE(b->text(), QLatin1String(text));
        }
        QVERIFY(main()->findChild<QWidget*>(QStringLiteral("Image8")));
        QCOMPARE(test::pictureSource(main(), QStringLiteral("Image9")),
                 QStringLiteral(":/mascot.svg"));
        QCOMPARE(test::pictureSource(main(), QStringLiteral("Image10")),
                 QStringLiteral(":/logo.svg"));
    }

    void eachTabShowsItsStageAloneAndPressesOnlyItself() {
        for (const StageFacts& shown : euro2000().stages()) {
            auto* tab = main()->findChild<view::StageTab*>(view::qs(shown.tabName),
                                                           Qt::FindDirectChildrenOnly);
            QVERIFY2(tab, shown.tabName.data());
            QCOMPARE(tab->text(), view::qs(shown.tabText));
            QTest::mouseClick(tab, Qt::LeftButton);
            for (const StageFacts& other : euro2000().stages()) {
                const bool same = other.id == shown.id;
                view::StageWindow* window = app_->ui.stageWindow(other.id);
                QCOMPARE(window && window->isVisible(), same);
                QCOMPARE(app_->ui.mainWindow()->tab(other.id)->isPressedPicture(), same);
                QCOMPARE(app_->core.showFlag(other.id), same ? kTrue : kFalse);
            }
            view::StageWindow* window = app_->ui.stageWindow(shown.id);
            QCOMPARE(window->objectName(), view::qs(shown.windowName));
            QCOMPARE(window->windowTitle(), view::qs(shown.caption));
        }
    }

    void saveAllWritesEverySevenFiles() {
        for (const StageFacts& facts : euro2000().stages()) {
            const std::vector<const char*> texts = played(facts.id);
            for (int b = 0; b < facts.lineCount; ++b) app_->core.setBox(facts.id, b, texts[b]);
        }
        test::MessageCatcher catcher;
        QTest::mouseClick(app_->mainButton("butSave"), Qt::LeftButton);
        for (const StageFacts& facts : euro2000().stages()) {
            QCOMPARE(QByteArray::fromStdString(app_->dir.read(std::string(facts.fileName))),
                     QByteArray::fromStdString(test::resultsFile(played(facts.id))));
        }
        QVERIFY(catcher.seen.isEmpty());
    }

    // Group A shows while it loads; the other windows show what was loaded when opened.
    void loadAllFillsEveryStage() {
        for (const StageFacts& facts : euro2000().stages())
            app_->dir.write(std::string(facts.fileName), test::resultsFile(played(facts.id)));
        QWidget* groupA = test::openStage(*app_, e2000::GroupA);
        QVERIFY(groupA);
        test::MessageCatcher catcher;
        QTest::mouseClick(app_->mainButton("butLoad"), Qt::LeftButton);
        QCOMPARE(labelText(groupA, named("lebA", 0)), QStringLiteral("1:1"));
        QCOMPARE(labelText(groupA, named("LebM", 2)), QStringLiteral("1√"));
        for (const StageFacts& facts : euro2000().stages()) {
            QWidget* window = test::openStage(*app_, facts.id);
            QVERIFY2(window, facts.windowName.data());
            const std::vector<const char*> texts = played(facts.id);
            for (int b = 0; b < facts.lineCount; ++b)
                QCOMPARE(boxText(window, boxName(facts.id, b)), QString::fromUtf8(texts[b]));
        }
        // Penalties loaded while the semi-final window was hidden stay in disabled boxes.
        QWidget* semi = test::openStage(*app_, e2000::Semi);
        QCOMPARE(boxText(semi, QStringLiteral("txt1_2")), QStringLiteral("3"));
        QVERIFY(!test::box(semi, QStringLiteral("txt1_2"))->isEnabled());
        QCOMPARE(labelText(test::openStage(*app_, e2000::Final), named("nameA14", 1)),
                 QStringLiteral("Франция"));
        QVERIFY(catcher.seen.isEmpty());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

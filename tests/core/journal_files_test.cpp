// SPDX-License-Identifier: GPL-3.0-or-later
// Journals that are no journal of this version, or no file: the start reads a bounded prefix,
// never blocks, says in one sentence what it dropped, and the program goes on typing.
#ifndef _WIN32
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <tuple>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "core/journal/journal.h"
#include "core/journal/journal_record.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/recording_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_file_system.h"
#include "tests/support/unprivileged.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

std::string journalOf(int records, std::size_t textSize = 1) {
    std::string bytes(kJournalHeader);
    for (int i = 0; i < records; ++i)
        bytes += formatRecord({'T', 100 + i, e2000::GroupB, i % 12,
                               std::string(textSize, static_cast<char>('0' + i % 10))});
    return bytes;
}

struct Case {
    const char* name;
    std::function<void(const test::TempFolder&)> make;
    const char* dropped;  // how the sentence begins; empty: none
    std::size_t texts;    // given back
    bool setAside;        // the file goes into the backups before the journal is written anew
    bool usable;          // a journal is kept there afterwards
};

void checkCase(const Case& c) {
    SCOPED_TRACE(c.name);
    test::TempFolder data, state;
    test::FixedClock clock;
    c.make(state);
    test::RecordingUi ui;
    test::TestFileSystem files;
    Journal journal(files, state.prefix(), clock);
    Championship app(ui, data.prefix(), systemRegistry(), systemStarter(), files);
    app.keepJournal(&journal);
    const JournalFindings& found = app.journalFindings();
    EXPECT_EQ(found.dropped.substr(0, std::string(c.dropped).size()), c.dropped) << found.dropped;
    EXPECT_EQ(found.dropped.find('\n'), std::string::npos);
    EXPECT_EQ(journal.texts().size(), c.texts);
    EXPECT_LE(files.bytesRead(), (std::uint64_t{16} << 20) + (std::uint64_t{1} << 16));
    for (const JournalText& t : journal.texts())
        EXPECT_EQ(t.text, std::string(t.text.size(), t.text[0])) << "only texts written";

    if (found.unsaved.empty()) {
        app.setBox(e2000::GroupA, 0, "1");
    } else {
        app.restoreJournal();
    }
    EXPECT_EQ(fs::exists(state.file("backups")), c.setAside);
    Journal again(systemFileSystem(), state.prefix(), clock);
    again.read(euro2000());
    if (c.usable) {
        EXPECT_EQ(again.findings().dropped, "");
        EXPECT_EQ(again.texts().size(), found.unsaved.empty() ? 1 : c.texts);
    }
}

TEST(JournalFiles, HostileJournals) {
    const auto write = [](std::string bytes) {
        return [bytes](const test::TempFolder& s) { s.write("journal.txt", bytes); };
    };
    const std::string three = journalOf(3);
    const Case cases[] = {
        {"none", [](const test::TempFolder&) {}, "", 0, false, true},
        {"empty", write(""), "", 0, false, true},
        {"whole", write(three), "", 3, false, true},
        {"torn last record", write(three.substr(0, three.size() - 3)),
         "The journal is damaged after its first 2 records: its last ", 2, true, true},
        {"flipped byte", write(three.substr(0, 30) + "#" + three.substr(31)),
         "The journal is damaged after its first 0 records", 0, true, true},
        {"newer version", write("vexo2000 journal 2\n" + three.substr(kJournalHeader.size())),
         "The journal was written by a newer version of Vexo 2000 and was ignored.", 0, true, true},
        {"a box its stage lacks",
         write(journalOf(2) + formatRecord({'T', 1, e2000::Final, 4, "9"}) +
               journalOf(1).substr(kJournalHeader.size())),
         "The journal is damaged after its first 2 records: its last ", 2, true, true},
        {"only a box its stage lacks",
         write(std::string(kJournalHeader) + formatRecord({'T', 1, e2000::GroupA, 12, "9"})),
         "The journal is damaged after its first 0 records: its last ", 0, true, true},
        {"newer record", write(three + formatRecord({'Z', 1, e2000::Final, 0, "9"})),
         "The journal holds records of a newer version", 3, true, true},
        {"foreign", write("1\r\n2\r\n"), "The journal is not one this program wrote", 0, true,
         true},
        {"huge", write(journalOf(900, 20000)), "The journal is larger than 16 MiB", 12, true, true},
        {"folder", [](const test::TempFolder& s) { fs::create_directory(s.file("journal.txt")); },
         "The journal ", 0, false, false},
        {"pipe", [](const test::TempFolder& s) { mkfifo(s.file("journal.txt").c_str(), 0600); },
         "The journal ", 0, false, false},
        {"link to a device",
         [](const test::TempFolder& s) { fs::create_symlink("/dev/zero", s.file("journal.txt")); },
         "The journal ", 0, true, true},
    };
    for (const Case& c : cases) checkCase(c);
}

// A journal its user may not read is left where it is, in the backups, and a new one begins.
TEST(JournalFiles, UnreadableJournal) {
    if (test::ranAsNobody()) return;
    checkCase({"no rights",
               [](const test::TempFolder& s) {
                   s.write("journal.txt", journalOf(2));
                   fs::permissions(s.file("journal.txt"), fs::perms::none);
               },
               "The journal could not be read (Permission denied) and was ignored.", 0, true,
               true});
}

// A link in the journal's place is never followed, neither read nor written through: it goes into
// the backups as the link it is, a new journal starts, and what it leads to stays as it was.
TEST(JournalFiles, ALinkInItsPlaceIsSetAsideAndNeverWrittenThrough) {
    test::TempFolder data, state, outside;
    test::FixedClock clock;
    const std::string outsideBytes = journalOf(3);  // typed texts of group B
    outside.write("elsewhere.txt", outsideBytes);
    fs::create_symlink(outside.file("elsewhere.txt"), state.file("journal.txt"));
    {
        test::RecordingUi ui;
        Journal journal(systemFileSystem(), state.prefix(), clock);
        Championship app(ui, data.prefix(), systemRegistry(), systemStarter(), systemFileSystem());
        app.keepJournal(&journal);
        EXPECT_NE(app.journalFindings().dropped.find("is a symbolic link"), std::string::npos)
            << app.journalFindings().dropped;
        EXPECT_TRUE(app.journalFindings().unsaved.empty());
        app.restoreJournal();
        app.setBox(e2000::GroupA, 0, "3");
        app.setBox(e2000::GroupA, 1, "1");
    }
    EXPECT_EQ(outside.read("elsewhere.txt"), outsideBytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.path()), fs::directory_iterator()), 1);
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(state.file("backups"))) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(fs::is_symlink(kept[0]));
    EXPECT_EQ(fs::read_symlink(kept[0]), outside.file("elsewhere.txt"));
    EXPECT_FALSE(fs::is_symlink(state.file("journal.txt")));
    Journal again(systemFileSystem(), state.prefix(), clock);
    again.read(euro2000());
    EXPECT_EQ(again.findings().dropped, "");
    std::vector<std::tuple<StageId, int, std::string>> texts;
    for (const JournalText& t : again.texts()) texts.emplace_back(t.stage, t.box, t.text);
    EXPECT_EQ(texts, (std::vector<std::tuple<StageId, int, std::string>>{{e2000::GroupA, 0, "3"},
                                                                         {e2000::GroupA, 1, "1"}}));
}

// A link that takes the journal's place while the program runs is not written through either.
TEST(JournalFiles, ALinkPutInItsPlaceLaterIsNotWrittenThrough) {
    test::TempFolder data, state, outside;
    test::FixedClock clock;
    outside.write("elsewhere.txt", "mine");
    test::RecordingUi ui;
    Journal journal(systemFileSystem(), state.prefix(), clock);
    Championship app(ui, data.prefix(), systemRegistry(), systemStarter(), systemFileSystem());
    app.keepJournal(&journal);
    app.setBox(e2000::GroupA, 0, "3");  // the journal written anew, and closed
    fs::remove(state.file("journal.txt"));
    fs::create_symlink(outside.file("elsewhere.txt"), state.file("journal.txt"));
    for (const char* text : {"1", "2", "3"}) app.setBox(e2000::GroupA, 1, text);
    EXPECT_EQ(outside.read("elsewhere.txt"), "mine");
    EXPECT_FALSE(fs::is_symlink(state.file("journal.txt")));
    Journal again(systemFileSystem(), state.prefix(), clock);
    again.read(euro2000());
    ASSERT_FALSE(again.texts().empty());
    EXPECT_EQ(again.texts().back().text, "3");
}

}  // namespace
}  // namespace vexo
#endif

// SPDX-License-Identifier: GPL-3.0-or-later
// The input, byte for byte, as the journal at a start: it is read, restored into the boxes and
// kept, and what was read must be exactly the records of its valid prefix, written back alike,
// for championships of every shape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/app/championship.h"
#include "core/data/utf8.h"
#include "core/journal/journal.h"
#include "core/journal/journal_record.h"
#include "tests/fuzz/memory_files.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"

namespace {

using namespace vexo;

void check(bool condition) {
    if (!condition) std::abort();
}

// The journal of one championship: its stage codes run as far as its stages do.
void checkJournal(const std::string& bytes, const Tournament& tournament) {
    // The valid prefix holds records in their one written form: nothing else is taken. A torn
    // or foreign header leaves none.
    const ParsedJournal parsed = parseJournal(bytes, boxCountsOf(tournament));
    if (parsed.validBytes == 0) {
        check(parsed.records.empty());
    } else {
        std::string again(kJournalHeader);
        for (const JournalRecord& r : parsed.records) again += formatRecord(r);
        check(bytes.compare(0, parsed.validBytes, again) == 0 && again.size() == parsed.validBytes);
    }

    fuzz::MemoryFiles files;
    files.files["/state/journal.txt"] = bytes;
    test::FixedClock clock;
    test::RecordingUi ui;
    Journal journal(files, "/state/", clock);
    Championship app(ui, "/data/", systemRegistry(), systemStarter(), files, tournament);
    app.keepJournal(&journal);
    const JournalFindings& found = app.journalFindings();
    check(found.dropped.find('\n') == std::string::npos);
    check(found.dropped.empty() == (parsed.end == ParsedJournal::End::Whole));
    for (const JournalText& t : journal.texts()) check(fitToBox(t.text) == t.text);
    const std::vector<JournalText> texts = journal.texts();
    app.restoreJournal();
    for (StageId stage : tournament.stageIds()) check(!files.files.count(app.resultsPath(stage)));

    // Kept, the journal reads back whole, with the same texts.
    Journal next(files, "/state/", clock);
    next.read(tournament);
    check(next.findings().dropped.empty());
    check(next.texts().size() == texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        check(next.texts()[i].stage == texts[i].stage && next.texts()[i].box == texts[i].box &&
              next.texts()[i].text == texts[i].text && next.texts()[i].typed == texts[i].typed);
    }
}

}  // namespace

// The 2000 championship, a 24-team, a 32-team and a 48-team one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Tournament euro2016 = test::shippedTournament("euro2016");
    static const Tournament wc2014 = test::shippedTournament("wc2014");
    static const Tournament wc2026 = test::shippedTournament("wc2026");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const Tournament* t : {&euro2000(), &euro2016, &wc2014, &wc2026}) checkJournal(bytes, *t);
    return 0;
}

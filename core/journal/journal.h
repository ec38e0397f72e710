// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The recovery journal: every box text that is not saved yet, kept on the disk as it changes, so
// that a program that is closed, killed or loses its power gives it back at the next start.
//
// It is the file journal.txt in the state folder, a header and records:
//
//   vexo2000 journal 1\n                          the header; another version is not read
//   <kind> <time> <stage> <box> <length> <crc>\n  one record per change of a box's text
//   <text>\n                                      exactly <length> bytes of text, then \n
//
// kind is T (typed) or L (loaded from a results file), or for an order of level teams O (set
// by the fan) or R (read from its order file); time is the clock's seconds; stage is
// the stage's one-letter code (A B C D Q S F for the 2000 championship's seven, then E G H ...
// for a championship of more); box is the box's index in its stage; length counts the text's bytes
// (at most a box's 32767); crc is the CRC-32 (as in zlib), 8 lowercase hex digits, of the
// record's first line up to and including the blank before it, followed by the text. Numbers
// are plain decimal without leading zeros. The text is length-prefixed, so it may hold any byte
// (whatever a box holds: at most 32767 bytes, no line break, not always UTF-8). An order's text
// is its team names, one a line, UTF-8; it stands at the box one past its group's last, and the
// best thirds' order at box 0 of the stage "+", one past the championship's last stage.
//
// A record replaces what the journal held for its box; the last one counts. A reader keeps the
// longest prefix of valid records: the first record that is cut short, fails its checksum, is
// not in this form or names a stage or a box the championship does not have ends the journal,
// and what follows is dropped. A record of another kind (from a newer version) ends it too.
// Stages with typed texts are what the start offers to restore, unless their texts are what a
// load of their results files gives (then they are saved); loaded texts alone are in their
// files still, and are forgotten. A journal that was not read whole (or not at all) is moved
// into the backups before a new one is written. A symbolic link in its place is never
// followed: it goes into the backups as the link it is.
//
// Saving a stage rewrites the journal without that stage's records; Save All empties it. It is
// compacted to the current texts when it grows past twice their size and 1 MiB more. Rewrites are
// atomic, through a temporary file renamed over the journal, and synced before they return.
//
// Each record is written as its change is made, so a killed program loses none. Syncing it can
// take long on a slow disk, so a program that has an event loop leaves the syncs of appended
// records for when it is idle: one sync then covers every record written before it, and a power
// cut loses at most the records of one sync. The journal syncs what is left when it closes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/data/file_system.h"
#include "core/data/stage.h"
#include "core/data/tournament.h"
#include "core/ports/clock.h"
#include "core/ports/idle_work.h"

namespace vexo {

struct JournalFindings {
    struct Stage {
        StageId stage;
        std::int64_t lastTyped;  // Clock seconds of its last record
    };
    std::vector<Stage> unsaved;  // stages with unsaved texts, in the championship's order
    std::string dropped;  // empty, or one English sentence: what was dropped, or why the journal
                          // was ignored
};

// Each stage's count of boxes, by stage index: what a journal's records are checked against.
std::vector<int> boxCountsOf(const Tournament& tournament);

// Where the journal keeps the best thirds' order of level teams: the stage one past the last.
inline StageId thirdsOrderStage(const Tournament& tournament) {
    return stageAtIndex(tournament.stageCount());
}

// One box's text as the journal holds it.
struct JournalText {
    StageId stage;
    int box;
    std::string text;
    bool typed;          // typed by the user, not loaded from a results file
    std::int64_t time;   // Clock seconds
    bool order = false;  // the stage's order of level teams, at the box past its scores
};

class Journal {
public:
    // folder: the state folder, with its trailing separator; the journal is folder + "journal.txt".
    Journal(FileSystem& files, std::string folder, Clock& clock);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    const std::string& path() const { return path_; }

    // From now on appended records are synced when the program is idle, through idle, which must
    // outlive its use or drop the work it holds; nullptr (the default): before record() returns.
    void syncWhenIdle(IdleWork* idle) { idle_ = idle; }
    // Called when such a sync has failed (lastFailure() tells how), for the user to hear of it.
    void onIdleSyncFailure(std::function<void()> tell) { idleSyncFailed_ = std::move(tell); }

    // Reads the journal at path() of the championship; findings() and texts() then tell what it
    // held.
    void read(const Tournament& tournament);
    const JournalFindings& findings() const { return findings_; }
    // Each box's last text, in the order of those last changes.
    const std::vector<JournalText>& texts() const { return texts_; }

    // The texts of a stage's boxes as they stand, by box index.
    using StageTexts = std::function<std::string(int box)>;
    // A box's new text, written before this returns and synced then or when idle; while held, it
    // waits in memory (a typed text is never held: it writes what waits with it). Where the journal
    // holds nothing of the stage yet, the stage's other texts that are not empty go in first, as
    // loaded: a restore gives back the whole stage, not only what changed since its last save.
    // Box boxCount is the stage's order of level teams (its names, one a line; current gives it
    // too), a typed one set by the fan.
    void record(StageId stage, int box, const std::string& text, bool typed, int boxCount,
                const StageTexts& current);
    // A load's texts are written together, and synced with one sync, when the hold ends.
    void hold();
    void release();

    // After a stage's save: its records are dropped.
    void stageSaved(StageId stage);
    // Right after read(): these stages' texts are in their files as they stand, so they are not
    // offered, and their records are dropped as by a save. Where no stage is left to offer, the
    // journal is rewritten without them at once.
    void alreadySaved(const std::vector<StageId>& stages);
    // After every stage is saved: the journal is emptied.
    void allSaved();
    // The texts read are the boxes' again: the journal is rewritten to hold them alone.
    void keep();
    // The texts read are not wanted: the journal goes into folder + "backups/" as
    // "journal.<YYYYMMDD-HHMMSS>" (UTC; ".2", ".3" ... where that name is taken, as every backup is
    // named), and the journal starts empty.
    void discard();

    // The failure of the last write, if it failed: the journal keeps trying at each change.
    const FileFailure& lastFailure() const { return lastFailure_; }

private:
    void update(JournalText text);
    // Writes what waits, or the journal anew where it must be, and syncs it or asks for a sync.
    void write();
    void askForSync();
    // Syncs the records written since the last sync, if any.
    void sync();
    void rewrite();
    // Moves the file at path() into the backups.
    void setAside();
    // Syncs what is not synced yet, then closes the journal.
    void closeFile();

    FileSystem& files_;
    std::string folder_;
    std::string path_;
    Clock& clock_;
    JournalFindings findings_;
    std::vector<JournalText> texts_;
    std::string waiting_;  // records not written yet
    bool holding_ = false;
    bool rewriteFirst_ = true;    // what is on the disk is not to be appended to
    bool setAsideFirst_ = false;  // what is on the disk goes into the backups before a write
    bool undecided_ = false;      // texts were read that are neither restored nor discarded
    bool unusable_ = false;       // no journal can be kept there (a folder, a pipe, a device)
    FileHandle file_{};
    bool open_ = false;
    IdleWork* idle_ = nullptr;
    bool unsynced_ = false;   // records were appended since the last sync
    bool syncAsked_ = false;  // a sync waits for the program to be idle
    std::function<void()> idleSyncFailed_;
    std::uint64_t size_ = 0;           // bytes of the journal on the disk
    std::uint64_t compactedSize_ = 0;  // its size after the last rewrite
    FileFailure lastFailure_;
};

}  // namespace vexo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/journal/journal.h"

#include <algorithm>

#include "core/data/file_replacement.h"
#include "core/journal/backups.h"
#include "core/journal/journal_record.h"

namespace vexo {

namespace {

// A longer journal is read no further: twice the current texts of every box and the cap fit.
constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;
// Past this much beyond twice its compacted size the journal is compacted.
constexpr std::uint64_t kGrowthCap = std::uint64_t{1} << 20;

std::string mib(std::uint64_t bytes) {
    return std::to_string(bytes >> 20) + " MiB";
}

char kindOf(bool typed, bool order) {
    if (order) return typed ? 'O' : 'R';
    return typed ? 'T' : 'L';
}

}  // namespace

std::vector<int> boxCountsOf(const Tournament& tournament) {
    std::vector<int> counts;
    for (const StageFacts& stage : tournament.stages()) counts.push_back(stage.lineCount);
    return counts;
}

Journal::Journal(FileSystem& files, std::string folder, Clock& clock)
    : files_(files), folder_(std::move(folder)), path_(folder_ + "journal.txt"), clock_(clock) {}

Journal::~Journal() {
    closeFile();
}

void Journal::read(const Tournament& tournament) {
    closeFile();
    findings_ = {};
    texts_.clear();
    waiting_.clear();
    rewriteFirst_ = true;
    setAsideFirst_ = false;
    unusable_ = false;
    undecided_ = false;
    size_ = compactedSize_ = 0;

    FileFacts facts;
    if (FileFailure failure = files_.inspect(path_, facts)) {
        findings_.dropped =
            "The journal could not be read (" + failure->reason + ") and was ignored.";
        setAsideFirst_ = true;
        return;
    }
    if (facts.link) {
        // Nothing is read or written through it: the program keeps to its folders.
        findings_.dropped = "The journal " + path_ +
                            " is a symbolic link and was ignored: it goes into the backups, and a "
                            "new journal is started.";
        setAsideFirst_ = true;
        return;
    }
    if (!facts.exists) return;
    if (!facts.regular) {
        // Nothing is written there: it is no place for a journal.
        findings_.dropped = "The journal " + path_ + " is not a regular file and was ignored.";
        unusable_ = true;
        return;
    }
    FileHandle file{};
    if (FileFailure failure = files_.openToRead(path_, file)) {
        findings_.dropped =
            "The journal could not be read (" + failure->reason + ") and was ignored.";
        setAsideFirst_ = true;
        return;
    }
    std::string bytes;
    bool more = false;
    const FileFailure readFailure = readUpTo(files_, file, kMaxReadBytes, bytes, more);
    files_.close(file);

    const ParsedJournal parsed = parseJournal(bytes, boxCountsOf(tournament));
    using End = ParsedJournal::End;
    const std::string kept =
        std::to_string(parsed.records.size()) + " record" + (parsed.records.size() == 1 ? "" : "s");
    if (parsed.end == End::NewerVersion) {
        findings_.dropped =
            "The journal was written by a newer version of Vexo 2000 and was ignored.";
    } else if (parsed.end == End::Foreign) {
        findings_.dropped = "The journal is not one this program wrote and was ignored.";
    } else if (more) {
        findings_.dropped = "The journal is larger than " + mib(kMaxReadBytes) +
                            ": what follows its first " + kept + " was dropped.";
    } else if (parsed.end == End::Damaged) {
        findings_.dropped = "The journal is damaged after its first " + kept + ": its last " +
                            std::to_string(bytes.size() - parsed.validBytes) +
                            " bytes were dropped.";
    } else if (parsed.end == End::NewerRecord) {
        findings_.dropped =
            "The journal holds records of a newer version of Vexo 2000 after its first " + kept +
            ": they were dropped.";
    } else if (readFailure) {
        findings_.dropped = "The journal could not be read past its first " + kept + " (" +
                            readFailure->reason + "): the rest was dropped.";
    }
    // What is dropped stays in the backups: the journal is not written over.
    setAsideFirst_ = !findings_.dropped.empty();
    size_ = bytes.size();
    for (const JournalRecord& record : parsed.records) {
        update({record.stage, record.box, record.text, record.kind == 'T' || record.kind == 'O',
                record.time, isOrderKind(record.kind)});
    }

    std::vector<StageId> stages = tournament.stageIds();
    stages.push_back(thirdsOrderStage(tournament));
    for (const StageId stage : stages) {
        std::optional<std::int64_t> last;
        for (const JournalText& text : texts_) {
            if (text.stage == stage && text.typed)
                last = std::max(last.value_or(text.time), text.time);
        }
        if (last) findings_.unsaved.push_back({stage, *last});
    }
    // Loaded texts alone are in their files still: nothing to give back.
    if (findings_.unsaved.empty()) texts_.clear();
    undecided_ = !findings_.unsaved.empty();
}

void Journal::update(JournalText text) {
    const auto same = std::find_if(texts_.begin(), texts_.end(), [&](const JournalText& t) {
        return t.stage == text.stage && t.box == text.box;
    });
    if (same != texts_.end()) texts_.erase(same);
    texts_.push_back(std::move(text));
}

void Journal::record(StageId stage, int box, const std::string& text, bool typed, int boxCount,
                     const StageTexts& current) {
    // A change before the start-up question is answered leaves the old texts in the backups.
    if (undecided_) discard();
    const std::int64_t now = clock_.now();
    if (std::none_of(texts_.begin(), texts_.end(),
                     [&](const JournalText& t) { return t.stage == stage; })) {
        for (int other = 0; other <= boxCount; ++other) {
            std::string standing = other == box ? std::string() : current(other);
            if (standing.empty()) continue;
            const bool order = other == boxCount;
            waiting_ += formatRecord({order ? 'R' : 'L', now, stage, other, standing});
            update({stage, other, std::move(standing), false, now, order});
        }
    }
    const bool order = box == boxCount;
    waiting_ += formatRecord({kindOf(typed, order), now, stage, box, text});
    update({stage, box, text, typed, now, order});
    if (typed || !holding_) write();
}

void Journal::hold() {
    holding_ = true;
}

void Journal::release() {
    holding_ = false;
    if (!waiting_.empty()) write();
}

void Journal::stageSaved(StageId stage) {
    const auto end = std::remove_if(texts_.begin(), texts_.end(),
                                    [&](const JournalText& t) { return t.stage == stage; });
    if (end == texts_.end()) return;
    texts_.erase(end, texts_.end());
    if (undecided_) return;
    rewriteFirst_ = true;
    write();
}

void Journal::alreadySaved(const std::vector<StageId>& stages) {
    const auto among = [&](StageId stage) {
        return std::find(stages.begin(), stages.end(), stage) != stages.end();
    };
    std::erase_if(findings_.unsaved,
                  [&](const JournalFindings::Stage& s) { return among(s.stage); });
    std::erase_if(texts_, [&](const JournalText& t) { return among(t.stage); });
    if (stages.empty() || !findings_.unsaved.empty()) return;
    // Nothing to offer: as after the saves, and loaded texts alone are in their files still.
    texts_.clear();
    undecided_ = false;
    rewriteFirst_ = true;
    write();
}

void Journal::allSaved() {
    if (undecided_) return;
    const bool holdsRecords = !texts_.empty() || size_ > kJournalHeader.size();
    texts_.clear();
    if (!holdsRecords) return;
    rewriteFirst_ = true;
    write();
}

void Journal::keep() {
    undecided_ = false;
    rewriteFirst_ = true;
    write();
}

void Journal::discard() {
    undecided_ = false;
    texts_.clear();
    waiting_.clear();
    findings_.unsaved.clear();
    setAside();
}

void Journal::write() {
    if (unusable_) {
        waiting_.clear();
        return;
    }
    // Where that fails, new texts matter more than the old file.
    if (setAsideFirst_) setAside();
    if (rewriteFirst_ || size_ > 2 * compactedSize_ + kGrowthCap) {
        rewrite();
        return;
    }
    if (!open_) {
        if (FileFailure failure = files_.openToAppend(path_, file_)) {
            lastFailure_ = failure;
            rewriteFirst_ = true;
            return;
        }
        open_ = true;
    }
    FileFailure failure = files_.write(file_, waiting_.data(), waiting_.size());
    if (!failure && !idle_) failure = files_.flush(file_);
    lastFailure_ = failure;
    if (failure) {
        // A record may be cut short on the disk: the next change writes the journal anew.
        closeFile();
        rewriteFirst_ = true;
        return;
    }
    size_ += waiting_.size();
    waiting_.clear();
    if (idle_) askForSync();
    if (size_ > 2 * compactedSize_ + kGrowthCap) rewrite();
}

// One sync at a time waits: the records written until it runs go with it.
void Journal::askForSync() {
    unsynced_ = true;
    if (syncAsked_) return;
    syncAsked_ = true;
    idle_->whenIdle([this] {
        syncAsked_ = false;
        sync();
        if (lastFailure_ && idleSyncFailed_) idleSyncFailed_();
    });
}

void Journal::sync() {
    if (!unsynced_) return;
    unsynced_ = false;
    if (FileFailure failure = files_.flush(file_)) {
        lastFailure_ = failure;
        // What the disk holds is not known: the next change writes the journal anew.
        closeFile();
        rewriteFirst_ = true;
    }
}

void Journal::rewrite() {
    closeFile();
    std::string content(kJournalHeader);
    for (const JournalText& t : texts_)
        content += formatRecord({kindOf(t.typed, t.order), t.time, t.stage, t.box, t.text});
    SaveTarget target;
    FileFailure failure = findSaveTarget(files_, path_, target, Links::Replace);
    if (!failure && !target.facts.exists) failure = files_.makeFolders(folder_);
    if (!failure) failure = replaceFile(files_, target, content);
    lastFailure_ = failure;
    if (failure) return;
    size_ = compactedSize_ = content.size();
    rewriteFirst_ = false;
    waiting_.clear();
}

void Journal::setAside() {
    closeFile();
    FileFacts facts;
    FileFailure failure = files_.inspect(path_, facts);
    if (!failure && (facts.exists || facts.link)) {
        std::string name;
        failure = Backups(files_, folder_, clock_).moveIn(path_, Backups::kJournal, name);
    }
    lastFailure_ = failure;
    setAsideFirst_ = false;
    rewriteFirst_ = true;
    if (!failure) size_ = compactedSize_ = 0;
}

void Journal::closeFile() {
    if (!open_) return;
    sync();
    if (!open_) return;
    files_.close(file_);
    open_ = false;
}

}  // namespace vexo

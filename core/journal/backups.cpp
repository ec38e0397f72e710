// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/journal/backups.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <tuple>

#include "core/data/file_replacement.h"
#include "core/data/score_text.h"
#include "core/data/tournament.h"
#include "core/group/level_order.h"

namespace vexo {

namespace {

namespace chrono = std::chrono;

constexpr std::size_t kStampLength = 15;  // YYYYMMDD-HHMMSS

// The boxes of the results file called fileName; 0 for any other name.
int boxesOf(const Tournament& tournament, std::string_view fileName) {
    for (const StageFacts& stage : tournament.stages()) {
        if (stage.fileName == fileName) return stage.lineCount;
    }
    return 0;
}

std::string fileNameOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

bool allDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The time a stamp stands for, if it is one that backupTimeStamp writes.
std::optional<std::int64_t> timeOfStamp(const std::string& stamp) {
    if (stamp.size() != kStampLength || stamp[8] != '-' || !allDigits(stamp.substr(0, 8)) ||
        !allDigits(stamp.substr(9)))
        return std::nullopt;
    const int year = std::stoi(stamp.substr(0, 4));
    const unsigned month = static_cast<unsigned>(std::stoi(stamp.substr(4, 2)));
    const unsigned day = static_cast<unsigned>(std::stoi(stamp.substr(6, 2)));
    const chrono::year_month_day date{chrono::year{year}, chrono::month{month}, chrono::day{day}};
    if (!date.ok()) return std::nullopt;
    const std::int64_t time = chrono::sys_days{date}.time_since_epoch().count() * 86400 +
                              std::stoi(stamp.substr(9, 2)) * 3600 +
                              std::stoi(stamp.substr(11, 2)) * 60 + std::stoi(stamp.substr(13, 2));
    if (backupTimeStamp(time) != stamp) return std::nullopt;  // an hour 24, a minute 60 ...
    return time;
}

// A backup's name: "<file>.<stamp>" or "<file>.<stamp>.<n>" with n from 2, the file one of the
// results files or the journal. Earlier versions named a journal "journal.<stamp>-<n>": it is
// read as such.
std::optional<Backups::Entry> parseName(const Tournament& tournament, const std::string& name) {
    std::vector<std::string> files{Backups::kJournal, std::string(kThirdsOrderFileName)};
    for (const StageFacts& stage : tournament.stages()) {
        files.push_back(stage.fileName);
        if (stage.kind == StageKind::Group) files.push_back(levelOrderFileName(stage.fileName));
    }
    for (const std::string& file : files) {
        if (name.size() < file.size() + 1 + kStampLength ||
            name.compare(0, file.size(), file) != 0 || name[file.size()] != '.')
            continue;
        const std::string rest = name.substr(file.size() + 1);
        const std::optional<std::int64_t> time = timeOfStamp(rest.substr(0, kStampLength));
        if (!time) continue;
        int sequence = 1;
        if (rest.size() > kStampLength) {
            const std::string number = rest.substr(kStampLength + 1);
            const bool numbered = rest[kStampLength] == '.' ||
                                  (rest[kStampLength] == '-' && file == Backups::kJournal);
            if (!numbered || !allDigits(number) || number[0] == '0' || number.size() > 6) continue;
            sequence = std::stoi(number);
            if (sequence < 2) continue;
        }
        return Backups::Entry{name,     std::string(file),         *time,
                              sequence, boxesOf(tournament, file), 0};
    }
    return std::nullopt;
}

enum class Read { Missing, Done, Failed };

// The whole of a regular file, at most Backups::kMaxBytes of it; a missing file, or anything
// but a regular file, is Missing. reason tells why it Failed.
Read readWhole(FileSystem& fs, const std::string& path, std::string& bytes, std::string& reason) {
    bytes.clear();
    FileFacts facts;
    if (FileFailure failure = fs.inspect(path, facts)) {
        reason = failure->reason;
        return Read::Failed;
    }
    if (!facts.exists || !facts.regular) return Read::Missing;
    FileHandle file{};
    if (FileFailure failure = fs.openToRead(path, file)) {
        reason = failure->reason;
        return Read::Failed;
    }
    bool more = false;
    Read result = Read::Done;
    if (FileFailure failure = readUpTo(fs, file, Backups::kMaxBytes, bytes, more)) {
        reason = failure->reason;
        result = Read::Failed;
    } else if (more) {
        reason = "The file is larger than 16 MiB";
        result = Read::Failed;
    }
    fs.close(file);  // what was read stands, however the close went
    return result;
}

// The backups among what a folder holds: plain files named as backups, newest first, and of the
// same moment in the order of the stages.
std::vector<Backups::Entry> backupsAmong(const Tournament& tournament,
                                         const std::vector<FolderEntry>& present) {
    std::vector<Backups::Entry> entries;
    for (const FolderEntry& e : present) {
        if (!e.plainFile) continue;
        if (std::optional<Backups::Entry> entry = parseName(tournament, e.name))
            entries.push_back(std::move(*entry));
    }
    const auto order = [&](const std::string& file) {
        for (const StageFacts& stage : tournament.stages()) {
            if (stage.fileName == file) return indexOf(stage.id);
        }
        return tournament.stageCount();
    };
    std::sort(entries.begin(), entries.end(),
              [&](const Backups::Entry& a, const Backups::Entry& b) {
                  return std::make_tuple(b.time, b.sequence, order(a.file)) <
                         std::make_tuple(a.time, a.sequence, order(b.file));
              });
    return entries;
}

}  // namespace

std::string backupTimeStamp(std::int64_t time) {
    const chrono::sys_seconds at{chrono::seconds{time}};
    const chrono::sys_days day = chrono::floor<chrono::days>(at);
    const chrono::year_month_day date{day};
    const chrono::hh_mm_ss clock{at - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

Backups::Backups(FileSystem& files, std::string stateFolder, Clock& clock,
                 const Tournament& tournament)
    : files_(files),
      folder_(std::move(stateFolder) + "backups/"),
      clock_(clock),
      tournament_(tournament) {
#ifdef _WIN32
    folder_.back() = '\\';
#endif
}

Backups::Saved Backups::save(FileSystem& resultsFiles, const std::string& path,
                             const std::string& content) {
    Saved saved;
    std::string old, reason;
    std::vector<FolderEntry> present;
    const Read read = readWhole(resultsFiles, path, old, reason);
    if (read == Read::Failed) {
        saved.unkept = reason;
    } else if (read == Read::Done && !old.empty() && old != content) {
        if (FileFailure failure = keep(fileNameOf(path), old, saved.backup, present))
            saved.unkept = failure->reason;
    }
    saved.failure = writeResultsFile(resultsFiles, path, content);
    using OldFile = SaveFailure::OldFile;
    if (saved.failure && saved.failure->oldFile != OldFile::Damaged &&
        saved.failure->oldFile != OldFile::Replaced) {
        // Nothing was replaced, so nothing needed keeping.
        if (!saved.backup.empty()) files_.remove(folder_ + saved.backup);
        saved.backup.clear();
        saved.unkept.reset();
    } else if (!saved.backup.empty()) {
        prune(fileNameOf(path), present);
    }
    return saved;
}

FileFailure Backups::freeName(const std::string& fileName, std::string& name,
                              std::vector<FolderEntry>& present) {
    if (FileFailure failure = files_.makeFolders(folder_)) return failure;
    if (FileFailure failure = files_.listFolder(folder_, present)) return failure;
    const auto taken = [&present](const std::string& candidate) {
        return std::any_of(present.begin(), present.end(),
                           [&](const FolderEntry& e) { return e.name == candidate; });
    };
    const std::string base = fileName + "." + backupTimeStamp(clock_.now());
    name = base;
    for (int sequence = 2; taken(name); ++sequence) name = base + "." + std::to_string(sequence);
    return std::nullopt;
}

FileFailure Backups::keep(const std::string& fileName, const std::string& bytes, std::string& name,
                          std::vector<FolderEntry>& present) {
    std::string candidate;
    if (FileFailure failure = freeName(fileName, candidate, present)) return failure;
    if (FileFailure failure = replaceFile(files_, {folder_ + candidate, {}}, bytes)) {
        // Even one that stands but may not survive a power cut: nothing is kept under its name.
        files_.remove(folder_ + candidate);
        return failure;
    }
    name = candidate;
    present.push_back({candidate, true});
    return std::nullopt;
}

FileFailure Backups::moveIn(const std::string& path, const std::string& fileName,
                            std::string& name) {
    std::vector<FolderEntry> present;
    std::string candidate;
    if (FileFailure failure = freeName(fileName, candidate, present)) return failure;
    if (FileFailure failure = files_.rename(path, folder_ + candidate)) return failure;
    if (FileFailure failure = files_.syncFolder(folder_)) return failure;
    name = candidate;
    return std::nullopt;
}

void Backups::prune(const std::string& fileName, const std::vector<FolderEntry>& present) {
    std::vector<Entry> entries = backupsAmong(tournament_, present);
    std::erase_if(entries, [&](const Entry& e) { return e.file != fileName; });
    for (std::size_t i = kGenerations; i < entries.size(); ++i)
        files_.remove(folder_ + entries[i].name);
}

FileFailure Backups::scan(std::vector<Entry>& entries) {
    std::vector<FolderEntry> present;
    entries.clear();
    if (FileFailure failure = files_.listFolder(folder_, present)) return failure;
    entries = backupsAmong(tournament_, present);
    return std::nullopt;
}

FileFailure Backups::list(std::vector<Entry>& entries) {
    if (FileFailure failure = scan(entries)) return failure;
    for (Entry& e : entries) {
        if (e.journal() || e.levelOrder()) continue;
        const std::vector<std::string> lines =
            readResultLines(files_, folder_ + e.name, static_cast<std::size_t>(e.boxes));
        e.scores = static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [](const std::string& l) { return isValidScore(l); }));
    }
    return std::nullopt;
}

Backups::Restored Backups::restore(const std::string& name, const std::string& dataFolder) {
    Restored restored;
    std::vector<Entry> entries;
    if (FileFailure failure = scan(entries)) {
        restored.refusal = "The backups in " + folder_ + " cannot be read: " + failure->reason;
        return restored;
    }
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&name](const Entry& e) { return e.name == name; });
    if (found == entries.end()) {
        restored.refusal = "There is no backup called \"" + name + "\" in " + folder_;
        return restored;
    }
    if (found->journal()) {
        restored.refusal = name +
                           " is a discarded journal, not a results file: it cannot be "
                           "restored";
        return restored;
    }
    std::string bytes, reason;
    if (readWhole(files_, folder_ + name, bytes, reason) != Read::Done) {
        restored.refusal =
            name + " cannot be read: " + (reason.empty() ? "it is no longer there" : reason);
        return restored;
    }
    restored.path = dataFolder + found->file;
    restored.saved = save(files_, restored.path, bytes);
    return restored;
}

}  // namespace vexo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/file_system.h"
#include "core/data/results_file.h"
#include "core/data/tournament.h"
#include "core/ports/clock.h"

namespace vexo {

// "YYYYMMDD-HHMMSS" of a Clock time, in UTC: the time in the name of a backup.
std::string backupTimeStamp(std::int64_t time);

// Keeps what the saves replace, so that no result a save overwrites is lost: before a save
// replaces a results file whose bytes differ, the old file goes into the backups folder as
// "<file name>.<YYYYMMDD-HHMMSS>" (UTC; ".2", ".3" ... where that name is taken already), and
// the last kGenerations of each results file stay there. The folder also holds the discarded
// journals, named by the same rule ("journal.<YYYYMMDD-HHMMSS>", ".2" ...), which are listed but
// never put back.
class Backups {
public:
    static constexpr int kGenerations = 30;
    // A larger file is not kept (and not restored): a load reads at most 16 MiB of any file.
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
    static constexpr const char* kJournal = "journal";

    // stateFolder ends with its separator; the backups lie in stateFolder + "backups/"; the
    // championship names the results files.
    Backups(FileSystem& files, std::string stateFolder, Clock& clock,
            const Tournament& tournament = euro2000());
    Backups(const Backups&) = delete;
    Backups& operator=(const Backups&) = delete;

    const std::string& folder() const { return folder_; }

    struct Saved {
        std::optional<SaveFailure> failure;  // the save's own, as writeResultsFile tells it
        std::optional<std::string> unkept;   // why the file it replaced was not kept
        std::string backup;                  // the name it was kept under; empty: none made
    };
    // Saves content to path through resultsFiles as writeResultsFile does, having kept the file it
    // replaces when that is a regular file with bytes other than content. A backup that fails does
    // not stop the save. Where the save then leaves the old file as it was, its backup is removed
    // again and nothing is said of it; otherwise the file's oldest backups beyond kGenerations go.
    Saved save(FileSystem& resultsFiles, const std::string& path, const std::string& content);

    struct Entry {
        std::string name;
        std::string file;  // the results file's name, or kJournal
        std::int64_t time = 0;
        int sequence = 1;  // 2, 3 ... for ".2", ".3"
        int boxes = 0;     // the results file's boxes; 0 for a journal
        int scores = 0;    // of them, those that the backup gives a valid score
        bool journal() const { return file == kJournal; }
        // A backup of an order file of level teams, which has no boxes.
        bool levelOrder() const { return !journal() && boxes == 0; }
    };
    // The backups, newest first (the stages in their order within one time), journals among
    // them; only plain files named as backups count. A missing folder holds none.
    FileFailure list(std::vector<Entry>& entries);

    struct Restored {
        std::optional<std::string> refusal;  // why nothing was written: one sentence
        std::string path;                    // the results file written
        Saved saved;
    };
    // Puts the backup called name back as its results file in dataFolder (which ends with its
    // separator), through save(), so that what it replaces is kept in turn. The name is looked
    // up among the backups listed, never taken as a path.
    Restored restore(const std::string& name, const std::string& dataFolder);

    // Moves the file (or link) at path into the backups as a backup of fileName (kJournal for a
    // discarded journal), under the name of the same rule; the name goes into name.
    FileFailure moveIn(const std::string& path, const std::string& fileName, std::string& name);

private:
    // A name for a new backup of fileName, "<file name>.<stamp>" or the first ".2", ".3" ... free,
    // having made the folder; what the folder holds goes into present.
    FileFailure freeName(const std::string& fileName, std::string& name,
                         std::vector<FolderEntry>& present);
    // The backups by name alone.
    FileFailure scan(std::vector<Entry>& entries);
    // Writes bytes as a new backup of the results file fileName; its name goes into name, and
    // what the folder then holds into present.
    FileFailure keep(const std::string& fileName, const std::string& bytes, std::string& name,
                     std::vector<FolderEntry>& present);
    // Removes the oldest backups of fileName beyond kGenerations among present.
    void prune(const std::string& fileName, const std::vector<FolderEntry>& present);

    FileSystem& files_;
    std::string folder_;
    Clock& clock_;
    const Tournament& tournament_;
};

}  // namespace vexo

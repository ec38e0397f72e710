// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/journal/backup_commands.h"

#include <algorithm>

#include "core/data/save_report.h"

namespace vexo {

namespace {

// "2026-12-25 00:33:49 UTC" of a backup's "20261225-003349".
std::string readableTime(std::int64_t time) {
    const std::string stamp = backupTimeStamp(time);
    return stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2) + " " +
           stamp.substr(9, 2) + ":" + stamp.substr(11, 2) + ":" + stamp.substr(13, 2) + " UTC";
}

std::string whatItHolds(const Backups::Entry& e) {
    if (e.journal()) return "discarded journal";
    if (e.levelOrder()) return e.file + ", an order of level teams";
    return e.file + ", " + std::to_string(e.scores) + " of " + std::to_string(e.boxes) +
           (e.scores == 1 ? " boxes holds" : " boxes hold") + " a score";
}

}  // namespace

CommandOutcome listBackups(Backups& backups) {
    std::vector<Backups::Entry> entries;
    if (FileFailure failure = backups.list(entries)) {
        return {2,
                {},
                "vexo2000: cannot list the backups in " + backups.folder() + ": " +
                    failure->reason + "\n"};
    }
    if (entries.empty()) return {0, "No backups in " + backups.folder() + "\n", {}};
    std::size_t width = 0;
    for (const Backups::Entry& e : entries) width = std::max(width, e.name.size());
    std::string out = "Backups in " + backups.folder() + ", newest first:\n";
    for (const Backups::Entry& e : entries) {
        out += e.name + std::string(width - e.name.size() + 2, ' ') + readableTime(e.time) + "  " +
               whatItHolds(e) + "\n";
    }
    return {0, out, {}};
}

CommandOutcome restoreBackup(Backups& backups, const std::string& name,
                             const std::string& dataFolder) {
    const Backups::Restored restored = backups.restore(name, dataFolder);
    if (restored.refusal) return {2, {}, "vexo2000: " + *restored.refusal + "\n"};
    const Backups::Saved& saved = restored.saved;
    std::vector<UnkeptBackup> unkept;
    if (saved.unkept) unkept.push_back({restored.path, *saved.unkept});
    if (saved.failure) {
        return {2,
                {},
                "vexo2000: " + name + " was not restored. " +
                    saveReportMessage({{restored.path, *saved.failure}}, unkept) + "\n"};
    }
    std::string out = "Restored " + restored.path + " from " + name + ".";
    if (!saved.backup.empty()) out += " What it replaced is kept as " + saved.backup + ".";
    out += "\n";
    return {0, out, unkept.empty() ? "" : "vexo2000: " + saveReportMessage({}, unkept) + "\n"};
}

}  // namespace vexo

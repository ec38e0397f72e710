// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/save_report.h"

namespace vexo {

namespace {

std::string fileName(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// "A", "A and B", "A, B and C".
std::string listOf(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

}  // namespace

std::string saveFailureMessage(const std::vector<FailedSave>& failures) {
    std::string text = "The results could not be saved:\n";
    std::vector<std::string> kept, damaged, replaced;
    for (const FailedSave& f : failures) {
        text += f.path + ": " + f.failure.reason + "\n";
        if (f.failure.oldFile == SaveFailure::OldFile::Kept) kept.push_back(fileName(f.path));
        if (f.failure.oldFile == SaveFailure::OldFile::Damaged) damaged.push_back(fileName(f.path));
        if (f.failure.oldFile == SaveFailure::OldFile::Replaced)
            replaced.push_back(fileName(f.path));
    }
    if (!kept.empty() && kept.size() == failures.size()) {
        text += kept.size() == 1 ? "The previous file was left unchanged.\n"
                                 : "The previous files were left unchanged.\n";
    } else if (!kept.empty()) {
        text += (kept.size() == 1 ? "The previous file of " : "The previous files of ") +
                listOf(kept) + (kept.size() == 1 ? " was" : " were") + " left unchanged.\n";
    }
    if (!damaged.empty()) {
        text += listOf(damaged) + (damaged.size() == 1 ? " was" : " were") +
                " being written in place and may be incomplete.\n";
    }
    if (!replaced.empty()) {
        text += listOf(replaced) + (replaced.size() == 1 ? " was" : " were") +
                " replaced, but may be lost if the power fails.\n";
    }
    text.pop_back();
    return text;
}

std::string saveReportMessage(const std::vector<FailedSave>& failures,
                              const std::vector<UnkeptBackup>& unkept) {
    std::string text;
    if (!failures.empty()) text = saveFailureMessage(failures);
    if (unkept.empty()) return text;
    text += failures.empty() ? "The results were saved, but the replaced results were not kept as "
                               "a backup:"
                             : "\nThe replaced results were not kept as a backup:";
    for (const UnkeptBackup& u : unkept) text += "\n" + u.path + ": " + u.reason;
    return text;
}

}  // namespace vexo

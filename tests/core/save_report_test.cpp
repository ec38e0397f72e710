// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/save_report.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using OldFile = SaveFailure::OldFile;

TEST(SaveReportTest, SaysWhatBecameOfEachPreviousFile) {
    const FailedSave keptA{"/d/VexoRezA.txt", {"Permission denied", OldFile::Kept}};
    const FailedSave keptB{"/d/VexoRezB.txt", {"Disk full", OldFile::Kept}};
    const FailedSave newC{"/d/VexoRezC.txt", {"Permission denied", OldFile::None}};
    const FailedSave newD{"/d/VexoRezD.txt", {"Permission denied", OldFile::None}};
    const FailedSave halfE{"/d/VexoRe1.txt", {"Disk full", OldFile::Damaged}};
    const FailedSave unsyncedF{"/d/VexoRe12.txt", {"Input/output error", OldFile::Replaced}};
    const std::string head = "The results could not be saved:\n";
    const struct {
        std::vector<FailedSave> failures;
        std::string tail;
    } cases[] = {
        {{keptA}, "The previous file was left unchanged."},
        {{keptA, keptB}, "The previous files were left unchanged."},
        {{newC}, ""},
        {{newC, newD}, ""},
        {{keptA, newC}, "The previous file of VexoRezA.txt was left unchanged."},
        {{keptA, keptB, newC},
         "The previous files of VexoRezA.txt and VexoRezB.txt were left "
         "unchanged."},
        {{halfE}, "VexoRe1.txt was being written in place and may be incomplete."},
        {{keptA, halfE},
         "The previous file of VexoRezA.txt was left unchanged.\nVexoRe1.txt was being written "
         "in place and may be incomplete."},
        {{unsyncedF}, "VexoRe12.txt was replaced, but may be lost if the power fails."},
        {{keptA, unsyncedF},
         "The previous file of VexoRezA.txt was left unchanged.\nVexoRe12.txt was replaced, but "
         "may be lost if the power fails."},
    };
    for (const auto& c : cases) {
        std::string lines;
        for (const FailedSave& f : c.failures) lines += f.path + ": " + f.failure.reason + "\n";
        const std::string expected =
            head + (c.tail.empty() ? lines.substr(0, lines.size() - 1) : lines + c.tail);
        EXPECT_EQ(saveFailureMessage(c.failures), expected);
    }
}

// The files a save replaced without keeping a backup come after the failures, if any; without
// them the message is the failures' alone.
TEST(SaveReportTest, TellsTheReplacedFilesThatWereNotKept) {
    const FailedSave keptA{"/d/VexoRezA.txt", {"Permission denied", OldFile::Kept}};
    const UnkeptBackup unkeptB{"/d/VexoRezB.txt", "Disk full"};
    const UnkeptBackup unkeptC{"/d/VexoRezC.txt", "Permission denied"};
    EXPECT_EQ(saveReportMessage({keptA}, {}), saveFailureMessage({keptA}));
    EXPECT_EQ(saveReportMessage({}, {unkeptB}),
              "The results were saved, but the replaced results were not kept as a backup:\n"
              "/d/VexoRezB.txt: Disk full");
    EXPECT_EQ(saveReportMessage({keptA}, {unkeptB, unkeptC}),
              saveFailureMessage({keptA}) +
                  "\nThe replaced results were not kept as a backup:\n"
                  "/d/VexoRezB.txt: Disk full\n/d/VexoRezC.txt: Permission denied");
}

}  // namespace
}  // namespace vexo

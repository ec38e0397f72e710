// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/unsaved_results.h"

#include <QDateTime>
#include <QLocale>

#include "core/data/tournament.h"
#include "gui/common/view_support.h"

namespace vexo::view {

namespace {

// "24 Dec 2026 23:41", in English as the other messages.
QString localTime(std::int64_t seconds) {
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(seconds).toLocalTime(),
                                 QStringLiteral("d MMM yyyy HH:mm"));
}

}  // namespace

QString unsavedResultsText(const Tournament& tournament, const JournalFindings& findings) {
    QString text = QStringLiteral("Results typed in the last session were not saved:\n");
    for (const JournalFindings::Stage& stage : findings.unsaved) {
        // The stage past the last holds the order of the best thirds.
        const QString caption = stage.stage == thirdsOrderStage(tournament)
                                    ? QStringLiteral("Level third-placed teams")
                                    : qs(tournament.stage(stage.stage).caption);
        text += QStringLiteral("\n%1, last typed %2").arg(caption, localTime(stage.lastTyped));
    }
    text += QStringLiteral(
        "\n\nRestore them into their windows, or discard them? Discarded results are kept "
        "in the backups folder.");
    if (!findings.dropped.empty()) text += QStringLiteral("\n\n") + qs(findings.dropped);
    return text;
}

void offerUnsavedResults(Championship& core, QWidget* owner, Dialogs& dialogs) {
    const JournalFindings& findings = core.journalFindings();
    if (findings.unsaved.empty()) {
        if (!findings.dropped.empty()) dialogs.message(owner, qs(findings.dropped));
        return;
    }
    if (dialogs.question(owner, unsavedResultsText(core.tournament(), findings),
                         QStringLiteral("Restore"), QStringLiteral("Discard"))) {
        core.restoreJournal();
    } else {
        core.discardJournal();
    }
}

}  // namespace vexo::view

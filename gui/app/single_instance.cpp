// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/single_instance.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "gui/app/command_line.h"
#include "gui/common/dialogs.h"

namespace vexo::view {

namespace {

constexpr char kFolderHeld[] = "Vexo2000 is already running for this championship";

}  // namespace

QString instanceName(const Tournament& tournament) {
    QString name = QLatin1String(kDesktopId);
    if (tournament.id() != euro2000().id()) name += u'.' + QString::fromStdString(tournament.id());
    return name;
}

SingleInstance::Claim SingleInstance::claim() {
    Claim claim = claimName();
    if (claim == Claim::Taken) {
        // A folder where no lock can be made at all does not keep the program from starting.
        folderLock_ = std::make_unique<FolderLock>(stateFolder_);
        if (folderLock_->state() == FolderLock::State::HeldByOther) claim = Claim::FolderHeld;
    }
    if (claim == Claim::Taken && start_ == Start::ByTheBus) waitForCall();
    return claim;
}

void SingleInstance::waitForCall() {
    connect(this, &SingleInstance::activationRequested, this, [this] { windowAsked_ = true; });
    // Quitting from inside the call still answers it: the answer goes out when the call
    // returns, before the event loop ends, and the name is given up only after it.
    const auto endUnlessWindowAsked = [this] {
        if (!windowAsked_) QCoreApplication::quit();
    };
    connect(this, &SingleInstance::championshipStarted, this, endUnlessWindowAsked);
    QTimer::singleShot(kBusCallWaitMs, this, endUnlessWindowAsked);
}

int reportOtherCopy(SingleInstance::Claim claim) {
    if (claim == SingleInstance::Claim::LeftToRunningCopy) return 0;
    if (claim == SingleInstance::Claim::HandedOver) {
        std::fputs("Vexo 2000 is already running: its window was brought to the front.\n", stdout);
        return 0;
    }
    if (claim == SingleInstance::Claim::FolderHeld) {
        std::fprintf(stderr, "%s\n", kFolderHeld);
        qtDialogs().message(nullptr, QString::fromLatin1(kFolderHeld));
        return 1;
    }
    std::fputs("Vexo 2000 is already running but does not answer.\n", stderr);
    return 1;
}

bool startCopy(const QStringList& arguments) {
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}

bool startChampionship(const std::string& id, bool realResults) {
    QStringList arguments;
    if (id != euro2000().id())
        arguments << QStringLiteral("--tournament") << QString::fromStdString(id);
    if (realResults) arguments << QStringLiteral("--real-results");
    return startCopy(arguments);
}

void bringToFront(QWidget* window) {
    window->show();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

}  // namespace vexo::view

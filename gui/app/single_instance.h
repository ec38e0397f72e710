// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "core/data/folder_lock.h"
#include "core/data/tournament.h"

class QWidget;

namespace vexo::view {

// One running copy per user and championship, so that two never write over each other's results
// files. A later start of the same championship asks the running copy to come to the front, and
// ends; one of another championship runs beside it.
// On Linux the running copy owns a name on the session bus (instanceName()) and answers
// org.freedesktop.Application there, so that a desktop can also start or raise it through
// D-Bus; the bus lets the name go when the copy ends or crashes. Its actions are the shipped
// championships: each starts that championship, in a copy of its own. On Windows, which has no
// such bus, a lock file and a local socket in the user's own folder do the same.
// Whatever the bus does (there may be none, or copies may reach different buses), the copy that
// runs holds a lock of the file system on the championship's state folder, so that two copies
// never write the same journal: a later start that finds it held, with no bus to bring the
// running copy forward, says so and ends without touching the journal or the files.
// The bus itself starts a copy when a desktop calls the name and nobody owns it. That copy takes
// the name and waits, without a window, for the call it was started for: one that asks for the
// window opens it, one that starts another championship ends it, so that a desktop action opens
// the chosen championship only.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Start {
        Plain,     // a user or a launcher started the program: its window opens at once
        ByTheBus,  // the session bus started it for a call to its name (--bus-activated)
    };
    // stateFolder: the championship's, which holds its journal and backups.
    SingleInstance(const Tournament& tournament, std::string stateFolder,
                   Start start = Start::Plain);
    ~SingleInstance() override;

    enum class Claim {
        Taken,              // this start is the running copy now, or runs without the guard
        HandedOver,         // another copy runs and was asked to come to the front
        NoAnswer,           // another copy runs but does not answer
        LeftToRunningCopy,  // started by the bus, but another copy owns the name and gets the call
        FolderHeld,         // another copy, which no bus reaches, holds the state folder
    };
    // Started by the bus, a copy that takes the name ends the program, without ever opening a
    // window, when a call starts another championship, or when no call asks for its window within
    // kBusCallWaitMs.
    Claim claim();
    // A start that hands over to a running copy asks it for the real results too (on the session
    // bus; a Windows copy only comes to the front).
    void askForRealResults() { realResultsAsked_ = true; }

    static constexpr int kBusCallWaitMs = 25000;

Q_SIGNALS:
    // A later start, or the desktop, asked for the running copy's window.
    void activationRequested();
    // A call started another championship, in a copy of its own.
    void championshipStarted();
    // A later start asked for the real results in the boxes (--real-results), after the window.
    void realResultsRequested();

private:
    Claim claimName();
    void waitForCall();

    struct Channel;
    std::unique_ptr<Channel> channel_;
    std::string stateFolder_;
    std::unique_ptr<FolderLock> folderLock_;  // held for the run
    Start start_;
    bool windowAsked_ = false;
    bool realResultsAsked_ = false;
};

// The name a championship's running copy goes by: the desktop entry's id for the 2000
// championship, and for another that id, a dot and its own id (org.vexo2000.Vexo2000.euro2004).
QString instanceName(const Tournament& tournament);

// Tells the user why a later start ends (in a box, too, where nothing else comes to the front),
// and returns its exit code.
int reportOtherCopy(SingleInstance::Claim claim);

// Starts the program again, beside this copy, with arguments; whether it started.
bool startCopy(const QStringList& arguments);
// Starts the championship id in a copy of its own (the 2000 one without --tournament), with
// --real-results where asked; whether it started.
bool startChampionship(const std::string& id, bool realResults);

// Shows the window, restored if it was minimised, above the others and active.
void bringToFront(QWidget* window);

}  // namespace vexo::view

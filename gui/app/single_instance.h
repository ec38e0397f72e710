// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class QWidget;

namespace vexo::view {

// One running copy per user, so that two never write over each other's results files. The
// running copy holds a lock file and listens on a local socket in the user's runtime folder;
// a later start finds the lock taken, asks the running copy through the socket to come to
// the front, and ends. A crash leaves a lock whose process is gone and a socket nobody
// listens on: the next start takes both over.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // folder: where the lock and the socket live.
    explicit SingleInstance(const QString& folder = runtimeFolder());

    enum class Claim {
        Taken,       // this start is the running copy now
        HandedOver,  // another copy runs and was asked to come to the front
        NoAnswer,    // another copy holds the lock but does not answer
    };
    Claim claim();

    QString socketPath() const { return folder_ + QStringLiteral("/vexo2000.socket"); }
    static QString runtimeFolder();

Q_SIGNALS:
    // A later start asked for the running copy's window.
    void activationRequested();

private:
    bool askRunningCopy();
    void listen();

    QString folder_;
    QLockFile lock_;
    QLocalServer server_;
};

// Tells the user why a later start ends, and returns its exit code.
int reportOtherCopy(SingleInstance::Claim claim);

// Shows the window, restored if it was minimised, above the others and active.
void bringToFront(QWidget* window);

}  // namespace vexo::view

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <cstdio>

namespace vexo::view {

namespace {

constexpr char kActivate[] = "activate\n";

}  // namespace

SingleInstance::SingleInstance(const QString& folder)
    : folder_(folder), lock_(folder + QStringLiteral("/vexo2000.lock")) {
    // The lock is stale only when its process is gone, however old it is.
    lock_.setStaleLockTime(0);
}

QString SingleInstance::runtimeFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

SingleInstance::Claim SingleInstance::claim() {
    QDir().mkpath(folder_);
    if (lock_.tryLock(0)) {
        listen();
        return Claim::Taken;
    }
    // A lock that cannot be made at all (folder not writable) must not keep the program from
    // starting: it runs without the guard.
    if (lock_.error() != QLockFile::LockFailedError) return Claim::Taken;
    return askRunningCopy() ? Claim::HandedOver : Claim::NoAnswer;
}

void SingleInstance::listen() {
    QLocalServer::removeServer(socketPath());  // left behind by a copy that crashed
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath())) return;  // the program still runs, only unreachable
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = server_.nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (client->readAll().contains('\n')) Q_EMIT activationRequested();
                client->disconnectFromServer();
            });
        }
    });
}

// The running copy may have taken the lock a moment ago and not be listening yet: try for a
// few seconds.
bool SingleInstance::askRunningCopy() {
    const QDeadlineTimer deadline(3000);
    do {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(500)) {
            socket.write(kActivate);
            const bool sent = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            if (sent) return true;
        }
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return false;
}

int reportOtherCopy(SingleInstance::Claim claim) {
    if (claim == SingleInstance::Claim::HandedOver) {
        std::fputs("Vexo 2000 is already running: its window was brought to the front.\n", stdout);
        return 0;
    }
    std::fputs("Vexo 2000 is already running but does not answer.\n", stderr);
    return 1;
}

void bringToFront(QWidget* window) {
    window->show();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

}  // namespace vexo::view

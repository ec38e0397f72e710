// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDeadlineTimer>
#include <QDir>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include "gui/app/single_instance.h"

namespace vexo::view {

namespace {

constexpr char kActivate[] = "activate\n";
// A caller says its line at once. One that stays silent is dropped after this time, and
// beyond this many callers the oldest goes, so that idle or flooding callers never keep a
// real start out.
constexpr int kCallerTimeoutMs = 2000;
constexpr qsizetype kMostCallers = 8;

QString userFolder() {
    // Per user on Windows: AppData\Local.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

void drop(QLocalSocket* caller) {
    caller->abort();
    caller->deleteLater();
}

// The files of a championship's running copy: "vexo2000" for the 2000 one, "vexo2000.<id>" for
// another.
QString stemOf(const Tournament& tournament) {
    QString stem = QStringLiteral("vexo2000");
    if (tournament.id() != euro2000().id()) stem += u'.' + QString::fromStdString(tournament.id());
    return stem;
}

}  // namespace

struct SingleInstance::Channel {
    explicit Channel(const QString& stem)
        : lock(folder + u'/' + stem + QStringLiteral(".lock")),
          socketName(folder + u'/' + stem + QStringLiteral(".socket")) {}

    QString folder = userFolder();
    QLockFile lock;
    const QString socketName;
    QList<QLocalSocket*> callers;  // before the server, which takes its callers down with it
    QLocalServer server;
};

SingleInstance::SingleInstance(const Tournament& tournament, std::string stateFolder, Start start)
    : channel_(std::make_unique<Channel>(stemOf(tournament))),
      stateFolder_(std::move(stateFolder)),
      start_(start) {
    // The lock is stale only when its process is gone, however old it is.
    channel_->lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

namespace {

// The running copy may have taken the lock a moment ago and not be listening yet: try for a
// few seconds.
bool askRunningCopy(const QString& socketName) {
    const QDeadlineTimer deadline(3000);
    do {
        QLocalSocket socket;
        socket.connectToServer(socketName);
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

}  // namespace

SingleInstance::Claim SingleInstance::claimName() {
    Channel& c = *channel_;
    QDir().mkpath(c.folder);
    if (!c.lock.tryLock(0)) {
        // A lock that cannot be made at all (folder not writable) must not keep the program
        // from starting: it runs without the guard.
        if (c.lock.error() != QLockFile::LockFailedError) return Claim::Taken;
        if (start_ == Start::ByTheBus) return Claim::LeftToRunningCopy;
        return askRunningCopy(c.socketName) ? Claim::HandedOver : Claim::NoAnswer;
    }
    QLocalServer::removeServer(c.socketName);  // left behind by a copy that crashed
    c.server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!c.server.listen(c.socketName)) return Claim::Taken;  // runs, only unreachable
    connect(&c.server, &QLocalServer::newConnection, this, [this, &c] {
        while (QLocalSocket* caller = c.server.nextPendingConnection()) {
            if (c.callers.size() >= kMostCallers) drop(c.callers.takeFirst());
            c.callers.append(caller);
            connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            connect(caller, &QObject::destroyed, this,
                    [&c, caller] { c.callers.removeOne(caller); });
            QTimer::singleShot(kCallerTimeoutMs, caller, [caller] { drop(caller); });
            connect(caller, &QLocalSocket::readyRead, this, [this, caller] {
                if (caller->readAll().contains('\n')) Q_EMIT activationRequested();
                caller->disconnectFromServer();
            });
        }
    });
    return Claim::Taken;
}

}  // namespace vexo::view

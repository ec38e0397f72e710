// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "core/app/tournament_choice.h"
#include "gui/app/command_line.h"
#include "gui/app/single_instance.h"

namespace vexo::view {

namespace {

constexpr char kInterface[] = "org.freedesktop.Application";
// The platform data of an Activate that also asks for the real results in the boxes.
constexpr char kRealResults[] = "vexo2000-real-results";
// A running copy answers at once; one that is stuck for this long is not waited for.
constexpr int kAnswerTimeoutMs = 10000;

// Where the desktop entry's D-Bus activation finds the program: the path is its name with
// slashes.
QString objectPath(const QString& name) {
    return u'/' + QString(name).replace(u'.', u'/');
}

// org.freedesktop.Application, as freedesktop.org defines it for desktop entries. The program opens
// no files: Open only brings the window. Its actions are the shipped championships' ids: the
// copy's own brings its window, another starts that championship in a copy of its own (which
// comes to the front where it runs already); any other action is refused.
class ApplicationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    ApplicationService(SingleInstance* instance, std::string ownId)
        : QObject(instance), instance_(instance), ownId_(std::move(ownId)) {}

public Q_SLOTS:
    void Activate(const QVariantMap& platform_data) {
        Q_EMIT instance_->activationRequested();
        if (platform_data.value(QLatin1String(kRealResults)).toBool())
            Q_EMIT instance_->realResultsRequested();
    }
    void Open([[maybe_unused]] const QStringList& uris,
              [[maybe_unused]] const QVariantMap& platform_data) {
        Q_EMIT instance_->activationRequested();
    }
    void ActivateAction(const QString& action_name, [[maybe_unused]] const QVariantList& parameter,
                        [[maybe_unused]] const QVariantMap& platform_data) {
        for (const ShippedChampionship& shipped : shippedChampionships()) {
            if (action_name != QLatin1String(shipped.id)) continue;
            if (shipped.id == ownId_) {
                Q_EMIT instance_->activationRequested();
            } else if (startChampionship(shipped.id, false)) {
                Q_EMIT instance_->championshipStarted();
            } else {
                sendErrorReply(QDBusError::Failed, QStringLiteral("Vexo 2000 could not start %1")
                                                       .arg(QString::fromStdString(shipped.id)));
            }
            return;
        }
        sendErrorReply(QDBusError::InvalidArgs,
                       QStringLiteral("Vexo 2000 has no action '%1'").arg(action_name));
    }

private:
    SingleInstance* instance_;
    std::string ownId_;
};

}  // namespace

struct SingleInstance::Channel {
    QString name;
    std::string id;
    bool ownsName = false;
};

SingleInstance::SingleInstance(const Tournament& tournament, std::string stateFolder, Start start)
    : channel_(std::make_unique<Channel>(Channel{instanceName(tournament), tournament.id()})),
      stateFolder_(std::move(stateFolder)),
      start_(start) {}

SingleInstance::~SingleInstance() {
    // Freed at once, so that a start right now is not sent to a copy on its way out.
    if (channel_->ownsName) QDBusConnection::sessionBus().unregisterService(channel_->name);
}

SingleInstance::Claim SingleInstance::claimName() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return Claim::Taken;
    // The object stands before the name is taken: a caller that finds the name finds it too.
    const QString& name = channel_->name;
    const QString path = objectPath(name);
    bus.registerObject(path, new ApplicationService(this, channel_->id),
                       QDBusConnection::ExportAllSlots);
    // The second round is for a running copy that ended between the two questions.
    for (int round = 0; round < 2; ++round) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> registered =
            bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                             QDBusConnectionInterface::DontAllowReplacement);
        if (!registered.isValid()) return Claim::Taken;  // a bus that will not say: no guard
        if (registered.value() == QDBusConnectionInterface::ServiceRegistered) {
            channel_->ownsName = true;
            return Claim::Taken;
        }
        // The bus hands its call to whoever owns the name now.
        if (start_ == Start::ByTheBus) return Claim::LeftToRunningCopy;
        QDBusMessage activate = QDBusMessage::createMethodCall(
            name, path, QLatin1String(kInterface), QStringLiteral("Activate"));
        activate.setAutoStartService(false);
        QVariantMap platformData;
        if (realResultsAsked_) platformData.insert(QLatin1String(kRealResults), true);
        activate << platformData;
        const QDBusMessage answer = bus.call(activate, QDBus::Block, kAnswerTimeoutMs);
        if (answer.type() == QDBusMessage::ReplyMessage) return Claim::HandedOver;
        if (answer.errorName() != QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
            return Claim::NoAnswer;
    }
    return Claim::NoAnswer;
}

}  // namespace vexo::view

#include "single_instance_dbus.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "gui/app/command_line.h"
#include "gui/app/single_instance.h"

namespace vexo::view {

namespace {

// Where the desktop entry's D-Bus activation finds the program: the path is its id with
// slashes.
constexpr char kObjectPath[] = "/org/vexo2000/Vexo2000";
constexpr char kInterface[] = "org.freedesktop.Application";
// A running copy answers at once; one that is stuck for this long is not waited for.
constexpr int kAnswerTimeoutMs = 10000;

// org.freedesktop.Application, as freedesktop.org defines it for desktop entries. The program opens
// no files and has no actions: Open only brings the window, ActivateAction is refused.
class ApplicationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationService(SingleInstance* instance)
        : QObject(instance), instance_(instance) {}

public Q_SLOTS:
    void Activate([[maybe_unused]] const QVariantMap& platform_data) {
        Q_EMIT instance_->activationRequested();
    }
    void Open([[maybe_unused]] const QStringList& uris,
              [[maybe_unused]] const QVariantMap& platform_data) {
        Q_EMIT instance_->activationRequested();
    }
    void ActivateAction(const QString& action_name, [[maybe_unused]] const QVariantList& parameter,
                        [[maybe_unused]] const QVariantMap& platform_data) {
        sendErrorReply(QDBusError::InvalidArgs,
                       QStringLiteral("Vexo 2000 has no action '%1'").arg(action_name));
    }

private:
    SingleInstance* instance_;
};

}  // namespace

struct SingleInstance::Channel {
    bool ownsName = false;
};

SingleInstance::SingleInstance() : channel_(std::make_unique<Channel>()) {}

SingleInstance::~SingleInstance() {
    // Freed at once, so that a start right now is not sent to a copy on its way out.
    if (channel_->ownsName) QDBusConnection::sessionBus().unregisterService(kDesktopId);
}

SingleInstance::Claim SingleInstance::claim() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return Claim::Taken;
    // The object stands before the name is taken: a caller that finds the name finds it too.
    bus.registerObject(QLatin1String(kObjectPath), new ApplicationService(this),
                       QDBusConnection::ExportAllSlots);
    // The second round is for a running copy that ended between the two questions.
    for (int round = 0; round < 2; ++round) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> registered =
            bus.interface()->registerService(QLatin1String(kDesktopId),
                                             QDBusConnectionInterface::DontQueueService,
                                             QDBusConnectionInterface::DontAllowReplacement);
        if (!registered.isValid()) return Claim::Taken;  // a bus that will not say: no guard
        if (registered.value() == QDBusConnectionInterface::ServiceRegistered) {
            channel_->ownsName = true;
            return Claim::Taken;
        }
        QDBusMessage activate =
            QDBusMessage::createMethodCall(QLatin1String(kDesktopId), QLatin1String(kObjectPath),
                                           QLatin1String(kInterface), QStringLiteral("Activate"));
        activate.setAutoStartService(false);
        activate << QVariantMap();
        const QDBusMessage answer = bus.call(activate, QDBus::Block, kAnswerTimeoutMs);
        if (answer.type() == QDBusMessage::ReplyMessage) return Claim::HandedOver;
        if (answer.errorName() != QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
            return Claim::NoAnswer;
    }
    return Claim::NoAnswer;
}

}  // namespace vexo::view

#include "single_instance_dbus.moc"

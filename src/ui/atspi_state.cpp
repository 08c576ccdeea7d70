#include "ui/atspi_state.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>

namespace ventora {

namespace {

// An object on the accessibility bus as AT-SPI names it: its connection's unique name and
// its path, "(so)".
struct BusObject {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const BusObject &object)
{
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, BusObject &object)
{
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}

} // namespace

} // namespace ventora

Q_DECLARE_METATYPE(ventora::BusObject)

namespace ventora {

namespace {

// The connection the platform's AT-SPI bridge holds, when that bridge is the platform's and
// is connected.
QDBusConnection bridgeConnection()
{
    QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration();
    auto *bridge = platform != nullptr ? dynamic_cast<QSpiAccessibleBridge *>(platform->accessibility()) : nullptr;
    return bridge != nullptr ? bridge->dBusConnection() : QDBusConnection(QString());
}

} // namespace

void tellStateChange(QAccessibleInterface *target, const QString &state, bool on)
{
    if (target == nullptr || !target->isValid() || !QAccessible::isActive()) {
        return;
    }
    QDBusConnection connection = bridgeConnection();
    if (!connection.isConnected()) {
        return;
    }
    static const QMetaType registered = qDBusRegisterMetaType<BusObject>();
    Q_UNUSED(registered);
    // The bridge's paths: its root for the application, a number for every other object.
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(target));
    const BusObject source{connection.baseService(), QDBusObjectPath(path)};
    const BusObject root{connection.baseService(), QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    signal.setArguments({state, int(on), 0, QVariant::fromValue(QDBusVariant(QVariant::fromValue(source))),
                         QVariant::fromValue(root)});
    connection.send(signal);
}

} // namespace ventora

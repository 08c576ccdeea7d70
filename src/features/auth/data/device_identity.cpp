/*
 * Produces the device identifier in two layers: a channel that answers a named method, and a
 * provider that asks it and turns every kind of missing answer into one deviceIdentity failure. On
 * the desktop the answer is a salted hash of the machine id.
 */
#include "features/auth/data/device_identity.h"

#include "core/access/auth_failure_kind.h"

#include <QCryptographicHash>
#include <QSysInfo>

namespace ventora {

namespace {

const QString getAndroidId = QStringLiteral("getAndroidId");

} // namespace

MissingPluginError::MissingPluginError(const QString &method)
    : std::runtime_error(QStringLiteral("No handler for %1 on %2")
                             .arg(method, QString::fromLatin1(DeviceIdentityChannel::name))
                             .toStdString())
{}

DesktopDeviceIdentityChannel::DesktopDeviceIdentityChannel(MachineIdSource machineId)
    : _machineId(std::move(machineId))
{}

DesktopDeviceIdentityChannel::MachineIdSource DesktopDeviceIdentityChannel::defaultMachineId()
{
    return [] {
        return QSysInfo::machineUniqueId();
    };
}

// An unknown method throws inside the coroutine, so the caller meets the exception when it awaits
// the task.
QCoro::Task<std::optional<QString>> DesktopDeviceIdentityChannel::invokeMethod(QString method)
{
    if (method != getAndroidId) {
        throw MissingPluginError(method);
    }
    const QByteArray machineId = _machineId();
    // Trimming serves only this blank test; the hash below takes the id's bytes as they came.
    // Changing those bytes would change the identifier of every machine.
    if (machineId.trimmed().isEmpty()) {
        co_return std::nullopt;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(DeviceIdentityChannel::name));
    // The line break keeps the end of the name apart from the start of the id.
    hash.addData(QByteArrayView("\n"));
    hash.addData(machineId);
    // SHA-256 gives 32 bytes, hence 64 lowercase hexadecimal characters.
    co_return QString::fromLatin1(hash.result().toHex());
}

AndroidDeviceIdentityProvider::AndroidDeviceIdentityProvider(std::shared_ptr<DeviceIdentityChannel> channel)
    : _channel(std::move(channel))
{}

QCoro::Task<QString> AndroidDeviceIdentityProvider::getCellularId() const
{
    return ask(_channel);
}

// Holds its own reference to the channel, so the provider may go away while the answer is pending.
QCoro::Task<QString> AndroidDeviceIdentityProvider::ask(std::shared_ptr<DeviceIdentityChannel> channel)
{
    std::optional<QString> answer;
    try {
        answer = co_await channel->invokeMethod(getAndroidId);
    } catch (...) {
        throw AccessProtocolException(AuthFailureKind::deviceIdentity);
    }
    if (!answer || answer->trimmed().isEmpty()) {
        throw AccessProtocolException(AuthFailureKind::deviceIdentity);
    }
    co_return *answer;
}

} // namespace ventora

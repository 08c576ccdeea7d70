#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace ventora {

// No handler answered a method call on a platform channel.
class MissingPluginError : public std::runtime_error {
public:
    explicit MissingPluginError(const QString &method);
};

// The platform channel "com.kelmar.ventora/device_identity": methods called by name,
// without arguments, answered by the platform's own handler.
class DeviceIdentityChannel {
public:
    static constexpr const char *name = "com.kelmar.ventora/device_identity";

    virtual ~DeviceIdentityChannel() = default;
    // The handler's answer, absent when it answered with nothing. Throws when there is
    // no handler for `method` or the call fails.
    virtual QCoro::Task<std::optional<QString>> invokeMethod(QString method) = 0;
};

// The desktop handler of the channel. It answers "getAndroidId" with a hash of the
// machine's unique id salted with this application's name: stable for the machine,
// useless for tracking it elsewhere, and never the raw id. A machine without an id
// has no answer, and the call fails.
class DesktopDeviceIdentityChannel : public DeviceIdentityChannel {
public:
    using MachineIdSource = std::function<QByteArray()>;

    explicit DesktopDeviceIdentityChannel(MachineIdSource machineId = defaultMachineId());

    QCoro::Task<std::optional<QString>> invokeMethod(QString method) override;

    static MachineIdSource defaultMachineId();

private:
    MachineIdSource _machineId;
};

// The device identifier sent with every sign-in as "CelularId".
class AndroidDeviceIdentityProvider {
public:
    explicit AndroidDeviceIdentityProvider(std::shared_ptr<DeviceIdentityChannel> channel);

    // The channel's answer, unchanged. Throws AccessProtocolException(deviceIdentity)
    // when it is absent or blank, or the call fails in any way.
    QCoro::Task<QString> getCellularId() const;

private:
    static QCoro::Task<QString> ask(std::shared_ptr<DeviceIdentityChannel> channel);

    std::shared_ptr<DeviceIdentityChannel> _channel;
};

} // namespace ventora

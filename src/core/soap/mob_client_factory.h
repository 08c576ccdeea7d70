#pragma once

#include "core/session/memory_session_store.h"
#include "core/soap/mob_client.h"
#include "core/soap/mob_service_settings.h"

#include <memory>

namespace ventora {

// Makes a new Mob client for each load. Controllers hold one; their tests give them a
// factory whose clients talk to a fake service.
class MobClientFactory {
public:
    virtual ~MobClientFactory() = default;

    virtual MobClient create() const = 0;

protected:
    MobClientFactory() = default;
    MobClientFactory(const MobClientFactory &) = default;
    MobClientFactory &operator=(const MobClientFactory &) = default;
};

// Clients on the session store and the service settings given, with the ordinary
// response parser and a correlation generator on the system's secure source.
class SoapMobClientFactory final : public MobClientFactory {
public:
    SoapMobClientFactory(std::shared_ptr<const MemorySessionStore> store, MobServiceSettings settings);

    MobClient create() const override;

private:
    std::shared_ptr<const MemorySessionStore> _store;
    MobServiceSettings _settings;
};

// Clients whose settings are read from `source` afresh for each one, so every request
// validates the endpoint again. Creating a client throws
// AccessProtocolException(configurationInvalid) when the endpoint is not valid.
class FreshMobClientFactory final : public MobClientFactory {
public:
    FreshMobClientFactory(std::shared_ptr<const MemorySessionStore> store, MobServiceSource source);

    MobClient create() const override;

private:
    std::shared_ptr<const MemorySessionStore> _store;
    MobServiceSource _source;
};

} // namespace ventora

/*
 * Makes clients that share one session store, with settings either fixed at construction or
 * fetched on each create().
 */
#include "core/soap/mob_client_factory.h"

namespace ventora {

SoapMobClientFactory::SoapMobClientFactory(std::shared_ptr<const MemorySessionStore> store,
                                           MobServiceSettings settings)
    : _store(std::move(store)), _settings(std::move(settings))
{}

MobClient SoapMobClientFactory::create() const
{
    return MobClient(_store, SoapMobTransport(_settings));
}

FreshMobClientFactory::FreshMobClientFactory(std::shared_ptr<const MemorySessionStore> store,
                                             MobServiceSource source)
    : _store(std::move(store)), _source(std::move(source))
{}

MobClient FreshMobClientFactory::create() const
{
    // The temporary factory ends with this statement, but the client it returns holds its own
    // share of the store.
    return SoapMobClientFactory(_store, _source.settings()).create();
}

} // namespace ventora

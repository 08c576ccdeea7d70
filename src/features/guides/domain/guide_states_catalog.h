#pragma once

#include "core/models/catalog_records.h"

#include <QCoroTask>
#include <QList>

namespace ventora {

// The states catalog as the guide list needs it for its state filter: the states loaded
// now, a way to load them, and disposal by the list that owns it. The states catalog
// controller implements it; the list never asks for more, so it depends on no screen.
class GuideStatesCatalog {
public:
    virtual ~GuideStatesCatalog() = default;

    // The states of the last successful load; empty before one, during one and after a
    // failed one.
    virtual QList<RecyclingState> states() const = 0;
    // Never throws; completes when the load has ended, whatever its outcome.
    virtual QCoro::Task<> load() = 0;
    virtual void dispose() = 0;

protected:
    GuideStatesCatalog() = default;
    GuideStatesCatalog(const GuideStatesCatalog &) = default;
    GuideStatesCatalog &operator=(const GuideStatesCatalog &) = default;
};

} // namespace ventora

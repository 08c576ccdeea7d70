#pragma once

#include <QtGlobal>

namespace ventora::sim {

// SplitMix64: the same sequence for the same seed on every machine and library,
// which the standard distributions do not promise. The sample data depends on it.
class SimRandom {
public:
    explicit SimRandom(quint64 seed) : _state(seed) {}

    quint64 next();
    // A number from 0 to bound - 1; bound must be above 0.
    int below(int bound);
    // A number from low to high, both included.
    int between(int low, int high);
    // True with the given chance in percent.
    bool chance(int percent);

private:
    quint64 _state;
};

} // namespace ventora::sim

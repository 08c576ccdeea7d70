/*
 * Steps a 64-bit state and mixes it into a number; below, between and chance each use exactly one
 * step, so an added call shifts all later results.
 */
#include "sim_random.h"

namespace ventora::sim {

quint64 SimRandom::next()
{
    _state += 0x9E3779B97F4A7C15ULL;
    quint64 value = _state;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

int SimRandom::below(int bound)
{
    return static_cast<int>(next() % static_cast<quint64>(bound));
}

int SimRandom::between(int low, int high)
{
    return low + below(high - low + 1);
}

bool SimRandom::chance(int percent)
{
    return below(100) < percent;
}

} // namespace ventora::sim

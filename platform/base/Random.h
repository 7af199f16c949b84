#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// A program's one random generator (SplitMix64). It gives the same draws at every start until it is
// seeded from the clock.
class Random {
public:
    // Uniform in [0, 1).
    double Next() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

    // Mixes the time into the state, so seeding twice within one tick does not repeat draws.
    void SeedFromClock() {
        if (!mPinned)
            mState = NextBits() ^ std::chrono::system_clock::now().time_since_epoch().count();
    }

    // Makes all further draws repeatable: SeedFromClock does nothing from here on.
    void Pin(std::uint64_t seed) {
        mState = seed;
        mPinned = true;
    }

private:
    std::uint64_t NextBits() {
        std::uint64_t bits = mState += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t mState = 0;
    bool mPinned = false;
};

} // namespace platform

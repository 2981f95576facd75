#pragma once

#include <cstdint>

namespace Engine {

/// The one global random generator of the game (PCG32). Seeded from the
/// system when the program starts; tests seed it to replay a run exactly.
class Random {
public:
    /// Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    /// Uniform in [min, max), the upper end excluded; min when the range is empty.
    static int Range(int min, int max);
    /// Uniform in [0, 1], both ends included.
    static float Value();

    static void Seed(std::uint64_t seed);
};

} // namespace Engine

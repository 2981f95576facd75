/*
 * One generator, created on first use, supplies the draws for all the functions here. Each step
 * advances its state, so a replay needs the same calls in the same order after Seed. Nothing locks
 * that state, so calls must not overlap between threads.
 */
#include "platform/engine/Random.h"

#include <random>

namespace Engine {
namespace {

// PCG32 (O'Neill): small, fast and the same on every standard library, so a
// seeded run replays identically everywhere.
class Pcg32 {
public:
    explicit Pcg32(std::uint64_t seed) { Reseed(seed); }

    void Reseed(std::uint64_t seed) {
        // Starting from zero makes the sequence depend on the seed alone, not on earlier draws.
        state_ = 0;
        Next();
        state_ += seed;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kIncrement;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        // The mask turns a left shift of 32, undefined for this type, into 0 when the rotation is
        // 0.
        return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
    }

    /// Uniform in [0, bound) without modulo bias.
    std::uint32_t Below(std::uint32_t bound) {
        // This is 2^32 mod bound, and smaller draws are thrown away so that the rest divide
        // evenly: for 6 it is 4, leaving 4294967292 values, 715827882 for each result. A bound of
        // 0 would divide by zero; Range returns before that.
        const std::uint32_t threshold = (0u - bound) % bound;
        for (;;) {
            const std::uint32_t value = Next();
            if (value >= threshold) {
                return value % bound;
            }
        }
    }

private:
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
    std::uint64_t state_ = 0;
};

Pcg32& Generator() {
    static Pcg32 generator{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
    return generator;
}

} // namespace

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    constexpr float kSteps = 16777215.0f;
    return static_cast<float>(Generator().Next() >> 8) / kSteps;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened before subtracting, as the span of the full int range, 4294967295, overflows int but
    // fits here.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Generator().Below(span));
}

void Random::Seed(std::uint64_t seed) {
    Generator().Reseed(seed);
}

} // namespace Engine

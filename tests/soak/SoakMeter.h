#pragma once

#include "tests/soak/WorldCensus.h"

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Testing::Soak {

/// Watches the session: a census every second, another at every rest (the
/// level choice open with nothing else going on, which should look the
/// same at any hour), and every pool against the largest population the
/// session asked for. At the end the second half is held against the first.
class SoakMeter {
public:
    explicit SoakMeter(double halfway) : halfway_(halfway) {}

    void Sample(Engine::World& world, double now);
    void AtRest(Engine::World& world, double now);
    /// A play was asked for with this many catchables on the field.
    void Asked(int objectsOnScreen);

    /// What did not hold, one line each; empty when everything did.
    std::vector<std::string> Problems() const;
    void Print(std::ostream& out) const;

private:
    struct Half {
        WorldCensus peak;
        WorldCensus rest; // the largest of each figure over the rests
        int rests = 0;
    };
    struct PoolFigures {
        int capacity = 0;
        int largest = 0;
    };

    Half& HalfAt(double now) { return halves_[now < halfway_ ? 0 : 1]; }
    void SamplePools(Engine::World& world);
    void CompareHalves(std::vector<std::string>& problems) const;

    double halfway_;
    std::array<Half, 2> halves_;
    std::map<std::string, PoolFigures> pools_;
    int largestAsked_ = 0;
    std::vector<std::string> poolProblems_;
};

} // namespace Testing::Soak

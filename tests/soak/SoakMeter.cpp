/*
 * Folds each census into the maxima of one half of the session, picked by the time passed in, and
 * at the end reports the figures whose second-half maximum outgrew the first's by more than a
 * slack. Pools are judged while sampling instead, against the larger of their capacity and the
 * largest population asked so far. Asked therefore has to be called before a sample can see that
 * population. The table kFigures drives the folding, the comparison and the printout, so a figure
 * added there takes part in all three.
 */
#include "tests/soak/SoakMeter.h"

#include "gameplay/Pools/Pool.h"
#include "gameplay/Pools/PoolObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <iomanip>

namespace Testing::Soak {
namespace {

using Game::Mechanics::Pools::Pool;
using Game::Mechanics::Pools::PoolObject;

// Limits lines, not pools: a pool that stays too large would otherwise add one at each sample.
constexpr std::size_t kMostPoolProblems = 5;

/// How far a figure of the second half may go beyond the first's.
struct Slack {
    double share;
    long amount;

    // The larger allowance wins: the fixed amount for small figures, the share for large ones.
    // With {0.02, 3}, a first half of 100 allows 103 (2% is only 2), and one of 1000 allows 1020.
    long Bound(long first) const {
        return first + std::max(amount, static_cast<long>(static_cast<double>(first) * share));
    }
};

struct Figure {
    const char* name;
    // A pointer to member, so that one loop can read the same figure from any census.
    long WorldCensus::*value;
    Slack atRest;
    Slack peak;
};

// At rest, counts may differ by what happens to be on its way (a coin still
// landing) and memory by what the allocator keeps at hand; the peaks of a
// half depend on its plays (ten catchables or one), so only a runaway counts.
constexpr Slack kCountAtRest{0.02, 3};
constexpr Slack kCountPeak{1.0, 20};
// Memory figures are in KiB, so the fixed amounts here are 16 MiB and, below, 2 MiB.
constexpr Slack kResident{0.10, 16 * 1024};
constexpr Slack kHeap{0.05, 2 * 1024};
constexpr Figure kFigures[] = {
    {"objects", &WorldCensus::objects, kCountAtRest, kCountPeak},
    {"components", &WorldCensus::components, kCountAtRest, kCountPeak},
    {"routines", &WorldCensus::routines, kCountAtRest, kCountPeak},
    {"tweens", &WorldCensus::tweens, kCountAtRest, kCountPeak},
    {"handlers", &WorldCensus::handlers, kCountAtRest, kCountPeak},
    {"queued", &WorldCensus::queued, kCountAtRest, kCountPeak},
    {"resident KiB", &WorldCensus::residentKiB, kResident, kResident},
    {"heap KiB", &WorldCensus::heapKiB, kHeap, kHeap},
};

void Compare(const char* what, const char* name, long first, long second, const Slack& slack,
             std::vector<std::string>& problems) {
    // Only growth counts: a second half that is smaller, or exactly at the bound, passes.
    if (second > slack.Bound(first)) {
        problems.push_back(std::string(name) + " " + what + " grew from " + std::to_string(first) + " to " +
                           std::to_string(second) + " (at most " + std::to_string(slack.Bound(first)) + ")");
    }
}

void Raise(WorldCensus& largest, const WorldCensus& now) {
    for (const Figure& figure : kFigures) {
        // Each figure keeps its own maximum, so the result can mix values from different censuses.
        largest.*figure.value = std::max(largest.*figure.value, now.*figure.value);
    }
}

} // namespace

void SoakMeter::Sample(Engine::World& world, double now) {
    Raise(HalfAt(now).peak, WorldCensus::Of(world));
    SamplePools(world);
}

void SoakMeter::AtRest(Engine::World& world, double now) {
    Half& half = HalfAt(now);
    const WorldCensus census = WorldCensus::Of(world);
    // A rest counts towards the peak too, which keeps a half's peak from falling below its rest
    // figures.
    Raise(half.peak, census);
    Raise(half.rest, census);
    // Tells CompareHalves that the rest figures were measured and are not just their initial
    // zeros.
    ++half.rests;
}

void SoakMeter::Asked(int objectsOnScreen) {
    largestAsked_ = std::max(largestAsked_, objectsOnScreen);
}

void SoakMeter::SamplePools(Engine::World& world) {
    std::vector<Pool*> pools;
    std::vector<PoolObject*> objects;
    world.FindComponents(pools);
    world.FindComponents(objects);
    for (const Pool* pool : pools) {
        // Matches objects by the pool they name, wherever they sit in the world; one that is being
        // destroyed no longer counts.
        const auto size = std::count_if(objects.begin(), objects.end(), [pool](const PoolObject* object) {
            return object->Pool() == pool && !object->GetGameObject().IsDestroying();
        });
        // Keyed by name, not by pointer, so a pool built anew under the same name carries on its
        // entry. Pools that share a name share the entry as well.
        PoolFigures& figures = pools_[pool->GetGameObject().Name()];
        figures.capacity = pool->Capacity();
        figures.largest = std::max(figures.largest, static_cast<int>(size));
        // With a capacity of 10 and 14 asked, 14 objects pass and 15 are reported.
        const int bound = std::max(pool->Capacity(), largestAsked_);
        if (size > bound && poolProblems_.size() < kMostPoolProblems) {
            poolProblems_.push_back("pool '" + pool->GetGameObject().Name() + "' holds " + std::to_string(size) +
                                    " objects, beyond its capacity and the largest population asked, " +
                                    std::to_string(bound));
        }
    }
}

std::vector<std::string> SoakMeter::Problems() const {
    std::vector<std::string> problems = poolProblems_;
    CompareHalves(problems);
    return problems;
}

void SoakMeter::CompareHalves(std::vector<std::string>& problems) const {
    const Half& first = halves_[0];
    const Half& second = halves_[1];
    // Without a rest in each half, untouched zeros would be compared: a first half of 0 objects
    // would allow only 3 in the second. The peaks are skipped then too.
    if (first.rests == 0 || second.rests == 0) {
        problems.push_back("the level choice was never at rest in one of the halves: nothing to compare");
        return;
    }
    for (const Figure& figure : kFigures) {
        Compare("at rest", figure.name, first.rest.*figure.value, second.rest.*figure.value, figure.atRest, problems);
        Compare("at its peak", figure.name, first.peak.*figure.value, second.peak.*figure.value, figure.peak, problems);
    }
}

void SoakMeter::Print(std::ostream& out) const {
    out << "At rest (largest; first half / second half, " << halves_[0].rests << " / " << halves_[1].rests
        << " rests), and the peaks:\n";
    for (const Figure& figure : kFigures) {
        out << "  " << std::left << std::setw(14) << figure.name << std::right << std::setw(9)
            << halves_[0].rest.*figure.value << " / " << std::setw(9) << halves_[1].rest.*figure.value << "    peaks "
            << std::setw(9) << halves_[0].peak.*figure.value << " / " << std::setw(9) << halves_[1].peak.*figure.value
            << "\n";
    }
    out << "Pools (largest size / capacity; the largest population asked was " << largestAsked_ << "):";
    for (const auto& [name, figures] : pools_) {
        out << " " << name << " " << figures.largest << "/" << figures.capacity;
    }
    out << "\n";
}

} // namespace Testing::Soak

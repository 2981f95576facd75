// Filling a pool: the time per object made, for pools of 100 to the largest capacity (1,000)
// objects. Filling is linear when the time per object stays the same as
// the pool grows (benchmark's "per object" counter; compare the rows of
// one run, since absolute times depend on the machine).
#include "bench/BenchMain.h"
#include "gameplay/Pools/Pool.h"
#include "gameplay/Pools/PoolObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

#include <benchmark/benchmark.h>

namespace {

using Game::Mechanics::Pools::Pool;
using Game::Mechanics::Pools::PoolObject;

void FillAPool(benchmark::State& state) {
    const Engine::LogCapture quiet;
    const int capacity = static_cast<int>(state.range(0));
    const Engine::Template<PoolObject> kind("mouse", [](Engine::World& w, Engine::Transform* parent) -> PoolObject& {
        return w.CreateObject("mouse", parent).AddComponent<PoolObject>();
    });
    const Engine::Template<Pool> pool("pool", [&](Engine::World& w, Engine::Transform* parent) -> Pool& {
        auto& made = w.CreateObject("pool", parent).AddComponent<Pool>();
        made.capacity = capacity;
        made.originalObjects = {kind};
        return made;
    });
    for (auto _ : state) {
        Engine::World world;
        benchmark::DoNotOptimize(&world.Instantiate(pool, nullptr));
    }
    state.counters["per object"] = benchmark::Counter(
        static_cast<double>(capacity), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(FillAPool)->Arg(100)->Arg(300)->Arg(Pool::kLargestCapacity)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    const Bench::Options options = Bench::TakeOptions(argc, argv);
    return Bench::RunBenchmarks(argc, argv, options);
}

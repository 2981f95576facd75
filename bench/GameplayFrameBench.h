#pragma once

#include <benchmark/benchmark.h>

namespace Bench {

/// A frame of play drawn by the backend against raw SDL calls drawing the
/// same textures (bench/GameplayFrameBench.cpp); its own iteration count.
void GameplayFrame(benchmark::State& state);

} // namespace Bench

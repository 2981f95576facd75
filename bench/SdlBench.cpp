// Drawing costs of the desktop backend (sdl_bench), each quoted as a ratio
// against a baseline measured in the same run (absolute times depend on the
// machine): the layers' frames (SdlDrawBench.cpp), setting texts
// (SdlTextBench.cpp) and a frame of play against raw SDL calls
// (GameplayFrameBench.cpp), on the stage of SdlStage.h.
#include "bench/BenchMain.h"
#include "bench/GameplayFrameBench.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    const Bench::Options options = Bench::TakeOptions(argc, argv);
    benchmark::RegisterBenchmark("GameplayFrame", Bench::GameplayFrame)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(options.quick ? 10 : 300);
    return Bench::RunBenchmarks(
        argc, argv, options,
        {
            {"50 rotated sprites + background / background alone", "FiftyRotatedSprites", "BackgroundOnly"},
            {"text set afresh / text from the cache", "TextUncached", "TextCached"},
            {"background with one see-through pixel (blended) / opaque (copied)", "BackgroundBlended",
             "BackgroundOnly"},
            {"a UI screen over the background / background alone", "UiScreen", "BackgroundOnly"},
            {"the UI screen, every text at the cap / its own texts", "UiScreenWithTextsAtTheCap", "UiScreen"},
        });
}

// Setting texts in the desktop backend, each against a baseline:
//   text:    a label set afresh every frame, against the same label taken
//            from the text cache;
//   long:    a long wrapped label laid out, and fitted into a box too low
//            for it (no baseline: quoted as times).
#include "bench/SdlStage.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace {

using namespace Bench;
using namespace Engine::Sdl;

TextStyle LabelStyle() {
    TextStyle style;
    style.size = 64;
    style.bold = true;
    return style;
}

void DrawLabel(benchmark::State& state, bool cached) {
    Stage& stage = TheStage();
    const TextStyle style = LabelStyle();
    const Engine::Rect area{40.0f, 1700.0f, 1000.0f, 120.0f};
    for (auto _ : state) {
        if (!cached) {
            stage.text->ClearCache();
        }
        stage.painter->DrawText("Points: 1234", style, area);
        SDL_RenderFlush(stage.window->Renderer()); // SDL batches draws until asked
    }
}

void TextCached(benchmark::State& state) {
    DrawLabel(state, true);
}
void TextUncached(benchmark::State& state) {
    DrawLabel(state, false);
}

std::string LongLabel(std::int64_t bytes) {
    std::string paragraph;
    while (paragraph.size() < static_cast<std::size_t>(bytes)) {
        paragraph += "Pounce shows ads only when you ask, to double your coins. ";
    }
    return paragraph;
}

TextStyle WrappedLabelStyle() {
    TextStyle style;
    style.size = 40;
    style.wrapWidth = 900;
    return style;
}

// A long label laid out afresh, wrapped: every line break chosen and every
// run measured (the text cache spares this on later frames).
void LayOutALongLabel(benchmark::State& state) {
    Stage& stage = TheStage();
    const TextStyle style = WrappedLabelStyle();
    const std::string paragraph = LongLabel(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage.text->Measure(paragraph, style));
    }
}

// The same label in a box too low for it at its own size: it shrinks, each
// size tried laid out again, down to one that fits.
void FitALongLabelInABox(benchmark::State& state) {
    Stage& stage = TheStage();
    TextStyle style = WrappedLabelStyle();
    style.boxWidth = style.wrapWidth;
    style.boxHeight = 400;
    const std::string paragraph = LongLabel(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage.text->Fit(paragraph, style));
    }
}

BENCHMARK(TextCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextUncached)->Unit(benchmark::kMicrosecond);
BENCHMARK(LayOutALongLabel)->Arg(600)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(FitALongLabelInABox)->Arg(600)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

#pragma once

// What every fuzz target shares. A target is one file defining
//
//     POUNCE_FUZZ_TARGET(const std::string_view input) { ... }
//
// that feeds `input` to one reader of outside or stored data and checks
// what the reader promises. It is built twice: with libFuzzer in the fuzz
// preset (scripts/fuzz.sh), and in every other build as a replay of its
// corpus (fuzz/corpus/<name>/), a ctest test, so that every input a fuzzer
// ever found stays a regression test.

#include "platform/engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Fuzz {

/// The readers log what they refuse; a fuzzer tries millions of inputs.
inline void QuietLog() {
    static const bool quiet = [] {
        Engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
}

/// A promise the reader broke: a finding, like a crash.
inline void Require(bool condition, const char* promise) {
    if (!condition) {
        std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
        std::abort();
    }
}

} // namespace Fuzz

#define POUNCE_FUZZ_TARGET(input)                                                                                      \
    static void FuzzOneInput(std::string_view input);                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                                \
        Fuzz::QuietLog();                                                                                              \
        FuzzOneInput(std::string_view(reinterpret_cast<const char*>(data), size));                                     \
        return 0;                                                                                                      \
    }                                                                                                                  \
    static void FuzzOneInput(std::string_view input)

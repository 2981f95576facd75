// The soak: the whole game played for hours of game time, as fast as the
// machine goes, then held against what should have stayed the same.
//
//   soak [--hours H | --minutes M] [--seed N] [--assets FOLDER]
//
// Two hours and seed 1 unless told. Prints its figures and what did not
// hold, and exits 1 when anything did not (a leak too, in a build with
// AddressSanitizer). scripts/soak.sh builds and runs it.

#include "tests/soak/SoakSession.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

// Freed blocks are held back 8 MiB at most rather than 256: the held-back
// blocks of the default fill the resident memory for hours, and the soak
// compares the hours. ASAN_OPTIONS still overrides it.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=8";
}
#endif

namespace {

struct Options {
    double seconds = 2.0 * 3600.0;
    unsigned seed = 1;
    std::string assets = POUNCE_SOURCE_ASSETS;
};

constexpr double kMostHours = 100.0;

bool Read(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        char* end = nullptr;
        const double number = std::strtod(argv[i + 1], &end);
        const bool isNumber = end != argv[i + 1] && *end == '\0' && number > 0.0;
        if (name == "--hours" && isNumber && number <= kMostHours) {
            options.seconds = number * 3600.0;
        } else if (name == "--minutes" && isNumber && number <= kMostHours * 60.0) {
            options.seconds = number * 60.0;
        } else if (name == "--seed" && isNumber && number < 4e9 &&
                   number == static_cast<double>(static_cast<unsigned>(number))) {
            options.seed = static_cast<unsigned>(number);
        } else if (name == "--assets") {
            options.assets = argv[i + 1];
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Read(argc, argv, options)) {
        std::cerr << "usage: soak [--hours H | --minutes M] [--seed N] [--assets FOLDER]\n";
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> problems;
    {
        Testing::Soak::SoakSession session(options.assets, options.seed, options.seconds);
        session.Run();
        problems = session.Problems();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
        session.Print(std::cout, wall.count());
    }
#if defined(__SANITIZE_ADDRESS__)
    // Everything the session made is gone now: what is left and unreachable leaked.
    const bool leaked = __lsan_do_recoverable_leak_check() != 0;
    std::cout << "LeakSanitizer, with the session gone: " << (leaked ? "leaks (its report is above)" : "no leak")
              << "\n";
    if (leaked) {
        problems.push_back("LeakSanitizer found memory that nothing points to");
    }
#endif
    for (const std::string& problem : problems) {
        std::cout << "FAILED: " << problem << "\n";
    }
    std::cout << (problems.empty() ? "soak: everything held\n" : "soak: FAILED\n");
    return problems.empty() ? 0 : 1;
}

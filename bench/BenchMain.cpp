/*
 * Separates the project's own flag from the arguments, hands the rest to Google Benchmark and
 * turns the outcome into an exit status. TakeOptions comes first, because it compacts argv and
 * lowers argc in place; benchmarks are registered next, and RunBenchmarks then runs them.
 */
#include "bench/BenchMain.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <string>

namespace Bench {

Options TakeOptions(int& argc, char** argv) {
    Options options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            options.quick = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    // Keeps the array null-terminated at its new length: "prog --quick --x" becomes "prog --x"
    // with argc 2.
    argv[argc] = nullptr;
    return options;
}

int RunBenchmarks(int argc, char** argv, const Options& options, std::vector<RatioReporter::Ratio> ratios) {
    std::vector<char*> arguments(argv, argv + argc);
    // The argument list points into this string, so it has to live until Initialize has read it.
    std::string shortest = "--benchmark_min_time=0.001";
    if (options.quick) {
        arguments.insert(arguments.begin() + 1, shortest.data()); // flags given after it still win
    }
    // Counted before the closing null is added, which is not an argument.
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failed() ? 1 : 0;
}

} // namespace Bench

#pragma once

#include "bench/RatioReporter.h"

#include <vector>

namespace Bench {

/// What every benchmark program takes besides benchmark's own flags.
struct Options {
    /// CI's short form (--quick): a few iterations of each benchmark, enough
    /// to show that every one still runs, never a figure to quote.
    bool quick = false;
};

/// Takes this project's own flags out of the arguments.
Options TakeOptions(int& argc, char** argv);

/// Runs the benchmarks registered so far (those filtered in) with the
/// console report and `ratios` after it; in the short form each runs for
/// about a millisecond unless it sets its own iterations. The exit status:
/// 1 when a benchmark could not run (skipped with an error) or an argument
/// is unknown, so that a benchmark that breaks fails CI; else 0.
int RunBenchmarks(int argc, char** argv, const Options& options, std::vector<RatioReporter::Ratio> ratios = {});

} // namespace Bench

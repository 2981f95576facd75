/*
 * Prints the usual console report while collecting each benchmark's time in seconds by name, then
 * prints the requested ratios once all runs are in. ReportRuns gathers and Finalize combines,
 * since a baseline may be reported after the benchmark measured against it.
 */
#include "bench/RatioReporter.h"

#include <iostream>
#include <unistd.h>

namespace Bench {

// Colours only on a terminal: a log keeps the figures plain.
RatioReporter::RatioReporter(std::vector<Ratio> ratios)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), ratios_(std::move(ratios)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        failed_ = failed_ || run.error_occurred;
        // The adjusted time is per iteration in the run's own unit: 5 ms divided by 1000 is 0.005
        // seconds.
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // With repetitions the median stands for the benchmark; without, its one run.
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "median") {
                medians_[run.run_name.str()] = seconds;
            }
        } else {
            seconds_[run.benchmark_name()] = seconds;
        }
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    // Replaces the last repetition's time, stored under the same name.
    for (const auto& [name, seconds] : medians_) {
        seconds_[name] = seconds;
    }
    for (const Ratio& ratio : ratios_) {
        const auto top = seconds_.find(ratio.measured);
        const auto bottom = seconds_.find(ratio.baseline);
        // A ratio is left out when either run is absent, for instance filtered away.
        if (top != seconds_.end() && bottom != seconds_.end() && bottom->second > 0.0) {
            const double perItem = (top->second / ratio.measuredItems) / (bottom->second / ratio.baselineItems);
            std::cout << ratio.what << ": " << perItem << "x\n";
        }
    }
}

} // namespace Bench

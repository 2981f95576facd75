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
        seconds_[run.benchmark_name()] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    for (const Ratio& ratio : ratios_) {
        const auto top = seconds_.find(ratio.measured);
        const auto bottom = seconds_.find(ratio.baseline);
        if (top != seconds_.end() && bottom != seconds_.end() && bottom->second > 0.0) {
            std::cout << ratio.what << ": " << top->second / bottom->second << "x\n";
        }
    }
}

} // namespace Bench

#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace Bench {

/// The console report, followed by chosen ratios between its runs (a
/// benchmark's time over its baseline's, both from this run; the medians
/// when the benchmarks were repeated); notes any run that could not be
/// measured.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string what;
        std::string measured;
        std::string baseline;
        /// Each time is divided by its count first: a ratio per item (per
        /// catchable) of two runs of different sizes.
        double measuredItems = 1.0;
        double baselineItems = 1.0;
    };

    explicit RatioReporter(std::vector<Ratio> ratios);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;
    /// A run stopped with an error (SkipWithError).
    bool Failed() const { return failed_; }

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> seconds_; // by benchmark name
    std::map<std::string, double> medians_;
    bool failed_ = false;
};

} // namespace Bench

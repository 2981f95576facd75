#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace Bench {

/// The console report, followed by chosen ratios between its runs (a
/// benchmark's time over its baseline's, both from this run); notes any run
/// that could not be measured.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string what;
        std::string measured;
        std::string baseline;
    };

    explicit RatioReporter(std::vector<Ratio> ratios);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;
    /// A run stopped with an error (SkipWithError).
    bool Failed() const { return failed_; }

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> seconds_;
    bool failed_ = false;
};

} // namespace Bench

#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace Bench {

/// The console report, followed by chosen ratios between its runs (a
/// benchmark's time over its baseline's, both from this run).
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string what;
        std::string measured;
        std::string baseline;
    };

    explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> seconds_;
};

} // namespace Bench

#pragma once

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Bench {

/// A home and data folder for the runs of the game, never the player's,
/// removed afterwards.
class Scratch {
public:
    Scratch();

    const std::filesystem::path& Path() const { return folder_.Path(); }
    std::filesystem::path Data() const { return Path() / "data"; }
    /// A player who answered the consent form before.
    void Answered() const;
    /// Nothing stored yet: the very first start.
    void Forget() const;

private:
    Testing::TempFolder folder_;
};

/// What a whole process did, as it ran and as the system counted it.
struct ProcessRun {
    /// It said "First frame shown" (on its console).
    bool shown = false;
    double firstFrameSeconds = 0.0;
    double wholeSeconds = 0.0;
    /// Processor time, user and system, of the whole run.
    double cpuSeconds = 0.0;
    /// Processor time between the moments asked for (ProcessSpec::cpuBetween).
    double cpuBetweenSeconds = 0.0;
    double peakMiB = 0.0;
    /// Frames it presented (SDL_RenderPresent), when counted.
    long presents = 0;
    int exitCode = -1;
};

struct ProcessSpec {
    std::vector<std::string> arguments;
    /// Added to the environment (NAME=value).
    std::vector<std::string> environment;
    /// Counts the frames presented through bench/PresentCounter.cpp.
    bool countPresents = false;
    /// Seconds after the first frame between which processor time is
    /// measured (both 0: not measured).
    double cpuFrom = 0.0;
    double cpuUntil = 0.0;
};

/// Runs the program to its end in `scratch` (its home and data folders,
/// and its working folder), its output read through a pipe as it comes.
ProcessRun Run(const ProcessSpec& spec, const Scratch& scratch);
/// The program and its arguments alone.
ProcessRun Run(std::vector<std::string> arguments, const Scratch& scratch);

double Median(std::vector<double> values);

} // namespace Bench

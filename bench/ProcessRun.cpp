/*
 * Runs a program as a child process in a scratch home and measures it from outside. Run spawns it
 * with its output on a pipe, and one poll loop both watches for the first-frame line and wakes at
 * the moments when processor time is to be sampled. The end of the pipe ends the loop, after which
 * the child is reaped and its totals are read. Both moments count from the first frame, so a
 * program that never announces one gets no sample between them.
 */
#include "bench/ProcessRun.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;

// The line break is part of the match, so the message counts only once its whole line has arrived.
constexpr std::string_view kShown = "First frame shown\n";

// Inherited HOME and XDG_DATA_HOME are dropped before the scratch ones are added, since a name
// listed twice could still resolve to the player's folder. The '=' in each prefix spares longer
// names such as HOMEPAGE.
std::vector<std::string> EnvironmentFor(const Scratch& scratch, const ProcessSpec& spec,
                                        const std::filesystem::path& presents) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        if (!text.starts_with("HOME=") && !text.starts_with("XDG_DATA_HOME=")) {
            variables.emplace_back(text);
        }
    }
    variables.push_back("HOME=" + scratch.Path().string());
    variables.push_back("XDG_DATA_HOME=" + scratch.Data().string());
    if (spec.countPresents) {
        variables.push_back("LD_PRELOAD=" POUNCE_PRESENT_COUNTER);
        variables.push_back("POUNCE_PRESENTS_FILE=" + presents.string());
    }
    variables.insert(variables.end(), spec.environment.begin(), spec.environment.end());
    return variables;
}

// The pointers lead into `words`, which must outlive them unchanged. The closing null is how
// posix_spawn finds the end of a list.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

/// User and system time of a running process so far, from /proc.
double CpuSecondsOf(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which ends with the last ')'.
    const std::size_t end = text.rfind(')');
    if (end == std::string::npos) {
        return 0.0;
    }
    // Skips the ')' and the space after it, so the first word read is field 3. In "42 (a b) S 1"
    // that is "S", whatever spaces the name holds.
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    long user = 0;
    long system = 0;
    for (int index = 3; fields >> field; ++index) { // field 3 is the state
        if (index == 14) {
            user = std::stol(field);
        } else if (index == 15) {
            system = std::stol(field);
            break;
        }
    }
    // The kernel counts in clock ticks: at 100 a second, 200 user and 50 system ticks give 2.5
    // seconds.
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

} // namespace

Scratch::Scratch() {
    std::filesystem::create_directories(Data() / "Pounce");
}

// Needs the folder made by the constructor, as a file stream creates no folders. An earlier
// preferences file is replaced.
void Scratch::Answered() const {
    std::ofstream(Data() / "Pounce" / "preferences.json") << R"({"consentChoice": "granted"})";
}

// The error code overload keeps a failed removal from throwing.
void Scratch::Forget() const {
    std::error_code ignored;
    std::filesystem::remove_all(Data() / "Pounce", ignored);
}

// If the pipe or the spawn fails, the result keeps its defaults, with exitCode -1 and shown false.
ProcessRun Run(const ProcessSpec& spec, const Scratch& scratch) {
    ProcessRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return run;
    }
    const std::filesystem::path presents = scratch.Path() / "presents";
    // A count left by an earlier run in the same scratch must not be read as this one's.
    std::filesystem::remove(presents);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The child changes folder before the program is executed, so a relative program path would be
    // looked up from the scratch folder.
    posix_spawn_file_actions_addchdir_np(&actions, scratch.Path().c_str());
    std::vector<std::string> arguments = spec.arguments;
    std::vector<std::string> environment = EnvironmentFor(scratch, spec, presents);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or the read below would never see the end of
    // the output and the loop would not finish.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return run;
    }
    const bool measuresBetween = spec.cpuUntil > spec.cpuFrom;
    std::optional<Clock::time_point> shownAt;
    std::optional<double> cpuFrom;
    std::optional<double> cpuUntil;
    std::string output;
    char buffer[4096];
    for (;;) {
        // Wakes for the moments to measure as well as for output.
        int timeout = -1;
        // Without a moment left to wait for, -1 blocks until there is output. With cpuFrom 3 and
        // 1.2 seconds gone since the first frame, the timeout is about 1800 ms; a moment already
        // past gives 0.
        if (shownAt && measuresBetween && !cpuUntil) {
            const double due = cpuFrom ? spec.cpuUntil : spec.cpuFrom;
            const double left = due - Seconds(Clock::now() - *shownAt);
            timeout = std::max(0, static_cast<int>(left * 1000.0));
        }
        pollfd readable{pipeEnds[0], POLLIN, 0};
        const int ready = poll(&readable, 1, timeout);
        if (ready > 0) {
            const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            output.append(buffer, static_cast<std::size_t>(got));
            // Searches everything received so far, because the line may arrive split over two
            // reads.
            if (!shownAt && output.find(kShown) != std::string::npos) {
                shownAt = Clock::now();
                run.shown = true;
                run.firstFrameSeconds = Seconds(*shownAt - start);
            }
        }
        if (shownAt && measuresBetween && !cpuUntil) {
            const double since = Seconds(Clock::now() - *shownAt);
            if (!cpuFrom && since >= spec.cpuFrom) {
                // The child is not reaped until wait4, so its /proc entry can still be read even
                // if it has just exited.
                cpuFrom = CpuSecondsOf(child);
            } else if (cpuFrom && since >= spec.cpuUntil) {
                cpuUntil = CpuSecondsOf(child);
                run.cpuBetweenSeconds = *cpuUntil - *cpuFrom;
            }
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    // Reports the usage of this child, where getrusage for children would add up the earlier runs
    // too.
    wait4(child, &status, 0, &usage);
    run.wholeSeconds = Seconds(Clock::now() - start);
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    // A child ended by a signal has no exit status and gives -1, like one that never started.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (spec.countPresents) {
        // If no count was written, the extraction fails and presents stays 0.
        std::ifstream(presents) >> run.presents;
    }
    return run;
}

ProcessRun Run(std::vector<std::string> arguments, const Scratch& scratch) {
    ProcessSpec spec;
    spec.arguments = std::move(arguments);
    return Run(spec, scratch);
}

// Takes a copy, so sorting leaves the caller's order alone. {4, 1, 3, 2} gives 2.5, the mean of
// the middle two, and an empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : 0.5 * (values[middle - 1] + values[middle]);
}

} // namespace Bench

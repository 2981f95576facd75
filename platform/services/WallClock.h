#pragma once

#include <chrono>

namespace Services {

/// The device's wall clock: the date and time the user set, which can jump
/// (set back or forward by hand) unlike the frame clock. Provided through
/// Services::Platform where a test needs to set it; otherwise the system's.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~WallClock() = default;
    virtual TimePoint Now() const = 0;
};

/// The operating system's clock.
class SystemWallClock final : public WallClock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

/// The provided wall clock, or the system's when none is provided.
const WallClock& CurrentWallClock();

/// Seconds from `from` to `to` (negative when `to` is earlier), computed so
/// that even the extreme time points (TimePoint::min()) cannot overflow.
double SecondsBetween(WallClock::TimePoint from, WallClock::TimePoint to);

} // namespace Services

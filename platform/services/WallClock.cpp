#include "platform/services/WallClock.h"

#include "platform/services/Platform.h"

namespace Services {

const WallClock& CurrentWallClock() {
    if (const WallClock* provided = Platform::Find<WallClock>()) {
        return *provided;
    }
    static const SystemWallClock system; // stateless
    return system;
}

double SecondsBetween(WallClock::TimePoint from, WallClock::TimePoint to) {
    using Seconds = std::chrono::duration<double>;
    // Exact in ticks where the difference fits (every ordinary case: 120 s
    // stays 120 s); each side on its own in seconds where it would not.
    WallClock::TimePoint::rep ticks = 0;
    if (!__builtin_sub_overflow(to.time_since_epoch().count(), from.time_since_epoch().count(), &ticks)) {
        return std::chrono::duration_cast<Seconds>(WallClock::TimePoint::duration(ticks)).count();
    }
    return std::chrono::duration_cast<Seconds>(to.time_since_epoch()).count() -
           std::chrono::duration_cast<Seconds>(from.time_since_epoch()).count();
}

} // namespace Services

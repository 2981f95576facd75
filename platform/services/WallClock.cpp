#include "platform/services/WallClock.h"

#include "platform/services/Platform.h"

namespace Services {

const WallClock& CurrentWallClock() {
    if (Platform::Has<WallClock>()) {
        return Platform::Get<WallClock>();
    }
    static const SystemWallClock system; // stateless
    return system;
}

double SecondsBetween(WallClock::TimePoint from, WallClock::TimePoint to) {
    // Each side on its own in floating-point seconds: the difference of the
    // integer ticks could leave the 64-bit range.
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(to.time_since_epoch()).count() -
           std::chrono::duration_cast<Seconds>(from.time_since_epoch()).count();
}

} // namespace Services

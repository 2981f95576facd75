#pragma once

#include "platform/services/Platform.h"
#include "platform/services/WallClock.h"

#include <chrono>

namespace Testing {

/// A wall clock the test sets, provided to the game while it lives; it
/// starts on an ordinary day.
class FakeWallClock final : public Services::WallClock {
public:
    TimePoint now = TimePoint{} + std::chrono::hours(24 * 365 * 56);

    TimePoint Now() const override { return now; }
    void Advance(double seconds) {
        now += std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(seconds));
    }

private:
    Services::ProvidedService<Services::WallClock> provided_{*this};
};

} // namespace Testing

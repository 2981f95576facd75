#pragma once

#include <cstdint>

namespace Services {

/// Where the device cannot buzz (a desktop), the buzz shown on the screen
/// instead, so that the catch buzz and its setting visibly do something.
class ScreenBuzz {
public:
    virtual ~ScreenBuzz() = default;
    /// A short shake of the screen's edge for a buzz of `milliseconds`.
    virtual void Shake(std::int64_t milliseconds) = 0;
};

} // namespace Services

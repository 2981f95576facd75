#pragma once

#include <cstdint>

namespace Ads {

/// How a shown ad ended, as its network reports it.
enum class AdsResult : std::int32_t {
    None = 0,
    /// Watched to its reward.
    Completed = 1,
    Closed = 2,
    Failed = 3,
    /// The user skipped it: no reward.
    Skiped = 4,
};

} // namespace Ads

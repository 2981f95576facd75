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

/// The member's own name ("Completed", "Skiped", ...), as the log shows it.
constexpr const char* AdsResultName(AdsResult result) {
    switch (result) {
    case AdsResult::None:
        return "None";
    case AdsResult::Completed:
        return "Completed";
    case AdsResult::Closed:
        return "Closed";
    case AdsResult::Failed:
        return "Failed";
    case AdsResult::Skiped:
        return "Skiped";
    }
    return "None";
}

} // namespace Ads

#pragma once

#include "ads/AdsResult.h"

#include <functional>
#include <string>
#include <utility>

namespace Ads {

/// What a shown ad reports: how it ended and a short text naming what
/// happened.
class AdsResultData {
public:
    AdsResultData(AdsResult result, std::string message) : result_(result), message_(std::move(message)) {}

    AdsResult Result() const { return result_; }
    const std::string& Message() const { return message_; }

    bool operator==(const AdsResultData&) const = default;

private:
    AdsResult result_;
    std::string message_;
};

/// Receives the result of one show; may be empty.
using AdsResultHandler = std::function<void(AdsResultData)>;

} // namespace Ads

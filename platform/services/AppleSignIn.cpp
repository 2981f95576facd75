/*
 * Maps Apple authorization error codes to string literals, so the caller has nothing to free.
 */
#include "platform/services/AppleSignIn.h"

namespace Services {

const char* ToString(AppleAuthorizationErrorCode code) {
    switch (code) {
    case AppleAuthorizationErrorCode::Unknown:
        return "Unknown";
    case AppleAuthorizationErrorCode::Canceled:
        return "Canceled";
    case AppleAuthorizationErrorCode::InvalidResponse:
        return "InvalidResponse";
    case AppleAuthorizationErrorCode::NotHandled:
        return "NotHandled";
    case AppleAuthorizationErrorCode::Failed:
        return "Failed";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

} // namespace Services

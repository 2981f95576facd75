/*
 * Gives names and error codes from Sign in with Apple a text form.
 */
#include "platform/services/AppleSignIn.h"

namespace Services {

// The nickname is left out. Empty parts add no separator, so a given name "Ann" and family name
// "Lee" with no middle name give "Ann Lee" with one space.
std::string ToString(const std::optional<AppleFullName>& fullName) {
    if (!fullName) {
        return {};
    }
    std::string text;
    for (const std::string* part : {&fullName->namePrefix, &fullName->givenName, &fullName->middleName,
                                    &fullName->familyName, &fullName->nameSuffix}) {
        if (!part->empty()) {
            text += text.empty() ? "" : " ";
            text += *part;
        }
    }
    return text;
}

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

/*
 * Sorts REST failures into the game's authentication and database error codes, carrying the
 * message over unchanged. A missing answer is tested first in both, because it has neither a
 * service code nor a status to judge by. After that authentication goes by the code text, while
 * the database goes mostly by the HTTP status.
 */
#include "platform/firebase/ServiceErrors.h"

#include <string_view>

namespace Services::Firebase {
namespace {

// Compares whole codes, with case, so a code that merely begins like a listed one does not match.
bool IsOneOf(const std::string& code, std::initializer_list<std::string_view> codes) {
    for (const std::string_view candidate : codes) {
        if (code == candidate) {
            return true;
        }
    }
    return false;
}

AuthErrorCode AuthCodeOf(const RestError& error) {
    if (error.Unanswered()) {
        return AuthErrorCode::NetworkRequestFailed;
    }
    const std::string& code = error.code;
    // Provider and configuration refusals such as OPERATION_NOT_ALLOWED land here too, so the game
    // sees them as a bad credential.
    if (IsOneOf(code, {"INVALID_IDP_RESPONSE", "INVALID_ID_TOKEN", "MISSING_OR_INVALID_NONCE", "INVALID_CREDENTIAL",
                       "INVALID_PROVIDER_ID", "FEDERATED_USER_ID_ALREADY_LINKED", "OPERATION_NOT_ALLOWED"})) {
        return AuthErrorCode::InvalidCredential;
    }
    if (code == "USER_DISABLED") {
        return AuthErrorCode::UserDisabled;
    }
    if (IsOneOf(code, {"TOKEN_EXPIRED", "USER_NOT_FOUND", "INVALID_REFRESH_TOKEN", "CREDENTIAL_TOO_OLD_LOGIN_AGAIN"})) {
        return AuthErrorCode::UserTokenExpired;
    }
    if (code == "NO_CURRENT_USER") {
        return AuthErrorCode::NoSignedInUser;
    }
    if (code == "TOO_MANY_ATTEMPTS_TRY_LATER") {
        return AuthErrorCode::TooManyRequests;
    }
    if (code == "NOT_SET_UP") {
        return AuthErrorCode::NotSetUp;
    }
    // An empty code or one not listed above ends here, whatever the status.
    return AuthErrorCode::Failure;
}

DatabaseErrorCode DatabaseCodeOf(const RestError& error) {
    if (error.Unanswered()) {
        return DatabaseErrorCode::NetworkError;
    }
    // The database reports this as `Unavailable`, where authentication has a `NotSetUp` of its
    // own. It is tested before the status, which therefore cannot override it.
    if (error.code == "NOT_SET_UP") {
        return DatabaseErrorCode::Unavailable;
    }
    // 401 and 403 both mean denied access; a 500, for instance, falls through to
    // `OperationFailed`.
    if (error.status == 401 || error.status == 403) {
        return DatabaseErrorCode::PermissionDenied;
    }
    return DatabaseErrorCode::OperationFailed;
}

} // namespace

AuthError AuthErrorOf(const RestError& error) {
    return {AuthCodeOf(error), error.message};
}

DatabaseError DatabaseErrorOf(const RestError& error) {
    return {DatabaseCodeOf(error), error.message};
}

} // namespace Services::Firebase

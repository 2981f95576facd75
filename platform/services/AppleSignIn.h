#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Services {

/// What an Apple ID login asks to share; flags, combined with |.
enum class AppleLoginOptions : std::uint32_t {
    None = 0,
    IncludeFullName = 1,
    IncludeEmail = 2,
};
constexpr AppleLoginOptions operator|(AppleLoginOptions a, AppleLoginOptions b) {
    return static_cast<AppleLoginOptions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

/// An Apple ID login request.
struct AppleLoginArgs {
    AppleLoginOptions options = AppleLoginOptions::None;
    /// Goes into the identity token as it is: the SHA-256 hex digest of the
    /// raw nonce that the authentication service checks it against.
    std::optional<std::string> nonce;
    std::optional<std::string> state;
};

/// A quick login: with the credential the device already has, if any.
struct AppleQuickLoginArgs {
    std::optional<std::string> nonce;
    std::optional<std::string> state;
};

struct AppleFullName {
    std::string namePrefix;
    std::string givenName;
    std::string middleName;
    std::string familyName;
    std::string nameSuffix;
    std::string nickname;
};

/// What a successful Apple ID login gives.
struct AppleIdCredential {
    /// Apple's stable id of the user for this app (not a credential).
    std::string user;
    /// A credential: never logged, shown or kept. UTF-8 bytes of a JWT.
    std::vector<std::uint8_t> identityToken;
    /// A credential: never logged, shown or kept. UTF-8 bytes.
    std::vector<std::uint8_t> authorizationCode;
    std::string email;
    std::optional<AppleFullName> fullName;
    std::optional<std::string> state;
};

/// A keychain password a login may give instead; the game ignores it.
struct ApplePasswordCredential {
    std::string user;
    std::string password;
};

using AppleCredential = std::variant<AppleIdCredential, ApplePasswordCredential>;

enum class AppleAuthorizationErrorCode { Unknown, Canceled, InvalidResponse, NotHandled, Failed };

/// The code's name, for the log ("Canceled", ...).
const char* ToString(AppleAuthorizationErrorCode code);

struct AppleError {
    AppleAuthorizationErrorCode code = AppleAuthorizationErrorCode::Unknown;
    /// Fit for the log.
    std::string description;
};

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

/// A client of Sign in with Apple. Requests answer through their callbacks,
/// which the client calls only inside Update, on the thread that calls
/// Update (the owner's per-frame step): never inside the request, never on
/// another thread. Every request gets exactly one of its two callbacks.
class AppleSignInClient {
public:
    using CredentialCallback = std::function<void(const AppleCredential& credential)>;
    using CredentialStateCallback = std::function<void(AppleCredentialState state)>;
    using ErrorCallback = std::function<void(const AppleError& error)>;

    virtual ~AppleSignInClient() = default;

    /// Calls the callbacks of the answers that arrived since the last call.
    virtual void Update() = 0;

    /// Shows the system's Sign in with Apple sheet.
    virtual void LoginWithAppleId(const AppleLoginArgs& args, CredentialCallback onSuccess, ErrorCallback onError) = 0;
    /// Logs in with what the device already knows, without a sheet where it can.
    virtual void QuickLogin(const AppleQuickLoginArgs& args, CredentialCallback onSuccess, ErrorCallback onError) = 0;
    /// How Apple sees the credential of `userId` now.
    virtual void GetCredentialState(const std::string& userId, CredentialStateCallback onSuccess,
                                    ErrorCallback onError) = 0;
};

/// Sign in with Apple on this platform.
class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;

    virtual bool IsCurrentPlatformSupported() const = 0;
    /// A new client; only where the platform is supported.
    virtual std::unique_ptr<AppleSignInClient> CreateClient() = 0;
};

} // namespace Services

#include "platform/services/UnconfiguredGoogleSignIn.h"

namespace Services {
namespace {

constexpr const char* kNotSetUp = "Google sign-in is not set up in this build";

class NotSetUpInstance final : public GoogleSignInInstance {
public:
    GoogleSignInTask SignIn() override { return Refused(); }
    GoogleSignInTask SignInSilently() override { return Refused(); }
    void SignOut() override {}
    void Disconnect() override {}
    std::string Description() const override { return "Google Sign-In (not set up)"; }

private:
    static GoogleSignInTask Refused() {
        return GoogleSignInTask::FromFault(
            {GoogleSignInError{GoogleSignInStatus::DeveloperError, kNotSetUp}, kNotSetUp});
    }
};

} // namespace

std::unique_ptr<GoogleSignInInstance>
UnconfiguredGoogleSignIn::CreateInstance(std::shared_ptr<const GoogleSignInConfiguration>) {
    return std::make_unique<NotSetUpInstance>();
}

} // namespace Services

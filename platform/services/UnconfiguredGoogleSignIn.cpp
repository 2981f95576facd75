/*
 * Hands out instances whose two sign-in calls both return what NotSetUpSignIn gives and whose
 * other actions do nothing. The configuration is ignored, so each call makes an equal instance
 * that holds no state.
 */
#include "platform/services/UnconfiguredGoogleSignIn.h"

namespace Services {
namespace {

class NotSetUpInstance final : public GoogleSignInInstance {
public:
    GoogleSignInTask SignIn() override { return NotSetUpSignIn(); }
    GoogleSignInTask SignInSilently() override { return NotSetUpSignIn(); }
    void SignOut() override {}
    void Disconnect() override {}
    std::string Description() const override { return "Google Sign-In (not set up)"; }
};

} // namespace

std::unique_ptr<GoogleSignInInstance>
UnconfiguredGoogleSignIn::CreateInstance(std::shared_ptr<const GoogleSignInConfiguration>) {
    return std::make_unique<NotSetUpInstance>();
}

} // namespace Services

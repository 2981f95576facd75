#pragma once

#include "platform/services/GoogleSignInService.h"
#include "tests/support/At.h"

#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// Google Sign-In with every sign-in kept: the test completes each one when
/// it likes, on any thread, with a user, an error or a cancellation. The
/// configuration rule is the real one (GoogleSignInService's).
class FakeGoogleSignIn final : public Services::GoogleSignInService {
public:
    using Completion = Services::TaskCompletionSource<Services::GoogleSignInUser, Services::GoogleSignInError>;

    struct Request {
        bool silently;
        /// The configuration's fields as they were when the sign-in was asked for.
        Services::GoogleSignInConfiguration configuration;
        Completion completion;
    };

    std::vector<Request> requests;
    int instancesMade = 0;
    int signOuts = 0;
    int disconnects = 0;

    static Services::GoogleSignInUser MakeUser() { return {"Tom", "tom@example.com", "g-1", "google-id-token-secret"}; }

    void Succeed(int index, Services::GoogleSignInUser user = MakeUser()) {
        At(requests, index).completion.SetResult(user);
    }
    void Fail(int index, Services::GoogleSignInStatus status, const std::string& message) {
        At(requests, index).completion.SetFault(Services::GoogleSignInFault(status, message));
    }
    /// A fault that carries no sign-in error.
    void FailWithoutInner(int index, const std::string& text) {
        At(requests, index).completion.SetFault({std::nullopt, text});
    }
    void Cancel(int index) { At(requests, index).completion.SetCanceled(); }

protected:
    std::unique_ptr<Services::GoogleSignInInstance>
    CreateInstance(std::shared_ptr<const Services::GoogleSignInConfiguration> configuration) override {
        ++instancesMade;
        return std::make_unique<Instance>(*this, std::move(configuration));
    }

private:
    class Instance final : public Services::GoogleSignInInstance {
    public:
        Instance(FakeGoogleSignIn& owner, std::shared_ptr<const Services::GoogleSignInConfiguration> configuration)
            : owner_(owner), configuration_(std::move(configuration)) {}

        Services::GoogleSignInTask SignIn() override { return Ask(false); }
        Services::GoogleSignInTask SignInSilently() override { return Ask(true); }
        void SignOut() override { ++owner_.signOuts; }
        void Disconnect() override { ++owner_.disconnects; }
        std::string Description() const override { return "FakeGoogleSignIn"; }

    private:
        Services::GoogleSignInTask Ask(bool silently) {
            owner_.requests.push_back({silently, *configuration_, {}});
            return owner_.requests.back().completion.GetTask();
        }

        FakeGoogleSignIn& owner_;
        std::shared_ptr<const Services::GoogleSignInConfiguration> configuration_;
    };
};

} // namespace Testing

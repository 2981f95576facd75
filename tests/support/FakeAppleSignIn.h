/*
 * Stands in for Sign in with Apple by recording requests and letting the test decide their
 * outcome. A request lands in a list together with its callbacks; the test picks it by index and
 * queues an answer or a failure, and the next Update delivers it. The service hands ownership of
 * each client to its caller and keeps a plain pointer, through which the test reaches the client
 * the game is using.
 */
#pragma once

#include "platform/services/AppleSignIn.h"
#include "tests/support/At.h"

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A Sign in with Apple client with every request kept. The test answers a
/// request; the answer waits, as on the device, until the owner's next
/// Update, which calls the callback.
class FakeAppleSignInClient final : public Services::AppleSignInClient {
public:
    struct Login {
        Services::AppleLoginArgs args;
        CredentialCallback onSuccess;
        ErrorCallback onError;
    };
    struct StateQuery {
        std::string userId;
        CredentialStateCallback onSuccess;
        ErrorCallback onError;
    };

    std::vector<Login> logins;
    // Kept apart from logins, so quick logins do not shift the indexes that AnswerLogin and
    // FailLogin take.
    std::vector<Login> quickLogins;
    std::vector<StateQuery> stateQueries;

    static Services::AppleIdCredential MakeCredential(const std::string& identityToken = "apple-identity-token",
                                                      const std::string& authorizationCode = "apple-auth-code") {
        Services::AppleIdCredential credential;
        credential.user = "001234.apple.user";
        credential.identityToken.assign(identityToken.begin(), identityToken.end());
        credential.authorizationCode.assign(authorizationCode.begin(), authorizationCode.end());
        credential.email = "tom@privaterelay.example";
        credential.fullName = Services::AppleFullName{"", "Tom", "", "Cat", "", ""};
        return credential;
    }

    void Update() override {
        std::vector<std::function<void()>> due;
        // The queue is emptied before anything is called, because a callback may lead to another
        // answer being queued. That one waits for the next Update instead of changing the list
        // while it is being walked.
        due.swap(answers_);
        for (auto& answer : due) {
            answer();
        }
    }
    void LoginWithAppleId(const Services::AppleLoginArgs& args, CredentialCallback onSuccess,
                          ErrorCallback onError) override {
        logins.push_back({args, std::move(onSuccess), std::move(onError)});
    }
    void QuickLogin(const Services::AppleQuickLoginArgs& args, CredentialCallback onSuccess,
                    ErrorCallback onError) override {
        // Stored in the same form as a full login. A quick login has no options of its own, so
        // None fills their place; the nonce and state are kept for the test to inspect.
        quickLogins.push_back(
            {{Services::AppleLoginOptions::None, args.nonce, args.state}, std::move(onSuccess), std::move(onError)});
    }
    void GetCredentialState(const std::string& userId, CredentialStateCallback onSuccess,
                            ErrorCallback onError) override {
        stateQueries.push_back({userId, std::move(onSuccess), std::move(onError)});
    }

    void AnswerLogin(int index, Services::AppleCredential credential) {
        // The closure holds its own copy of the request, so the list may grow before Update
        // without harm. The request also stays in the list, which keeps the other indexes valid.
        answers_.push_back(
            [login = At(logins, index), credential = std::move(credential)] { login.onSuccess(credential); });
    }
    void FailLogin(int index, Services::AppleAuthorizationErrorCode code) {
        // The index is checked here, when the failure is queued, while onError runs only in
        // Update.
        answers_.push_back([login = At(logins, index), code] { login.onError({code, "the sheet was dismissed"}); });
    }
    void AnswerState(int index, Services::AppleCredentialState state) {
        answers_.push_back([query = At(stateQueries, index), state] { query.onSuccess(state); });
    }
    void FailState(int index) {
        answers_.push_back([query = At(stateQueries, index)] {
            query.onError({Services::AppleAuthorizationErrorCode::Failed, "no such user"});
        });
    }

private:
    // Delivered in the order they were queued, which need not be the order of the requests.
    std::vector<std::function<void()>> answers_;
};

/// Sign in with Apple on a platform that has it (or, with `supported`
/// false, one that does not). Keeps a view of the last client it made.
class FakeAppleSignIn final : public Services::AppleSignIn {
public:
    bool supported = true;
    int clientsMade = 0;

    bool IsCurrentPlatformSupported() const override { return supported; }
    std::unique_ptr<Services::AppleSignInClient> CreateClient() override {
        // Requires the caller to have asked IsCurrentPlatformSupported first; checked in debug
        // builds only.
        assert(supported);
        ++clientsMade;
        auto client = std::make_unique<FakeAppleSignInClient>();
        // Does not own the client. Each new client replaces the pointer, so a test that needs an
        // earlier one has to keep its own reference.
        lastClient_ = client.get();
        return client;
    }

    /// The client made last; its owner must still hold it.
    FakeAppleSignInClient& LastClient() const {
        assert(lastClient_);
        return *lastClient_;
    }

private:
    FakeAppleSignInClient* lastClient_ = nullptr;
};

} // namespace Testing

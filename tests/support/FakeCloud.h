#pragma once

#include "platform/services/CloudAuth.h"
#include "platform/services/CloudBackend.h"
#include "platform/services/CloudDatabase.h"
#include "tests/support/At.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// The cloud backend, its authentication service and its database, with
/// every request kept: the test completes each one when it likes, in any
/// order, on any thread, well or badly. Only the dependency check answers
/// at once, unless told to wait.
class FakeCloud final : public Services::CloudBackend, public Services::CloudAuth, public Services::CloudDatabase {
public:
    using SignInCompletion = Services::TaskCompletionSource<Services::CloudUserRef, Services::AuthError>;
    using WriteCompletion = Services::TaskCompletionSource<Engine::Nothing, Services::DatabaseError>;
    using ReadCompletion = Services::TaskCompletionSource<Services::DataSnapshot, Services::DatabaseError>;

    struct SignIn {
        Services::AuthCredential credential;
        SignInCompletion completion;
    };
    struct Request {
        enum class Kind { Set, Get, Remove };
        Kind kind;
        std::string path;
        nlohmann::json value; // what a Set writes
        WriteCompletion write;
        ReadCompletion read;
    };

    /// The status every dependency check completes with inside the call;
    /// nothing: checks wait in `dependencyChecks`.
    std::optional<Services::DependencyStatus> instantDependencyStatus = Services::DependencyStatus::Available;
    std::vector<Services::TaskCompletionSource<Services::DependencyStatus>> dependencyChecks;
    std::vector<SignIn> signIns;
    std::vector<Request> requests;
    int signOuts = 0;

    // Dependency check ------------------------------------------------------

    Services::Task<Services::DependencyStatus> CheckDependencies() override {
        Services::TaskCompletionSource<Services::DependencyStatus> check;
        if (instantDependencyStatus) {
            check.SetResult(*instantDependencyStatus);
        } else {
            dependencyChecks.push_back(check);
        }
        return check.GetTask();
    }

    // Authentication ----------------------------------------------------------

    Services::CloudUserRef CurrentUser() const override {
        const std::lock_guard lock(mutex_);
        return currentUser_;
    }
    HandlerId AddStateChangedHandler(StateChangedHandler handler) override {
        const std::lock_guard lock(mutex_);
        handlers_.emplace(++lastHandler_, std::move(handler));
        return lastHandler_;
    }
    void RemoveStateChangedHandler(HandlerId id) override {
        const std::lock_guard lock(mutex_);
        handlers_.erase(id);
    }
    Services::Task<Services::CloudUserRef, Services::AuthError>
    SignInWithCredential(const Services::AuthCredential& credential) override {
        signIns.push_back({credential, {}});
        return signIns.back().completion.GetTask();
    }
    void SignOut() override {
        ++signOuts;
        SetCurrentUser(nullptr);
    }
    Services::Task<Engine::Nothing, Services::AuthError> DeleteCurrentUser() override {
        SetCurrentUser(nullptr);
        return Services::Task<Engine::Nothing, Services::AuthError>::FromResult({});
    }

    /// A user the service knows, as a session restored at start-up or
    /// changed by the service: the state-changed handlers are called on the
    /// calling thread.
    void SetCurrentUser(Services::CloudUserRef user) {
        std::map<HandlerId, StateChangedHandler> handlers;
        {
            const std::lock_guard lock(mutex_);
            currentUser_ = std::move(user);
            handlers = handlers_;
        }
        for (auto& [id, handler] : handlers) {
            handler();
        }
    }
    static Services::CloudUserRef MakeUser(const std::string& userId) {
        return std::make_shared<Services::CloudUser>(Services::CloudUser{userId, userId + "@example.com", "Tom"});
    }

    /// Sign-in number `index` succeeds as a new user `userId`, as a service
    /// does it: current user first, then the state change, then the task.
    Services::CloudUserRef SucceedSignIn(int index, const std::string& userId) {
        Services::CloudUserRef user = MakeUser(userId);
        SetCurrentUser(user);
        At(signIns, index).completion.SetResult(user);
        return user;
    }
    void FailSignIn(int index, Services::AuthErrorCode code, const std::string& message) {
        At(signIns, index).completion.SetFault({Services::AuthError{code, message}, message});
    }
    /// A fault without an error of the service's own (no answer at all).
    void FailSignInWithoutCode(int index, const std::string& text) {
        At(signIns, index).completion.SetFault({std::nullopt, text});
    }
    void CancelSignIn(int index) { At(signIns, index).completion.SetCanceled(); }

    // Database ---------------------------------------------------------------

    Services::DatabaseTask Set(const Services::DatabasePath& path, const nlohmann::json& value) override {
        requests.push_back({Request::Kind::Set, path.ToString(), value, {}, {}});
        return requests.back().write.GetTask();
    }
    Services::DatabaseReadTask Get(const Services::DatabasePath& path) override {
        requests.push_back({Request::Kind::Get, path.ToString(), {}, {}, {}});
        return requests.back().read.GetTask();
    }
    Services::DatabaseTask Remove(const Services::DatabasePath& path) override {
        requests.push_back({Request::Kind::Remove, path.ToString(), {}, {}, {}});
        return requests.back().write.GetTask();
    }

    /// The requests of one kind, in the order made.
    std::vector<const Request*> RequestsOf(Request::Kind kind) const {
        std::vector<const Request*> found;
        for (const Request& request : requests) {
            if (request.kind == kind) {
                found.push_back(&request);
            }
        }
        return found;
    }
    void SucceedWrite(int index) { At(requests, index).write.SetResult({}); }
    void FailWrite(int index) {
        At(requests, index)
            .write.SetFault({Services::DatabaseError{Services::DatabaseErrorCode::NetworkError, "down"},
                             "the database did not answer"});
    }
    void SucceedRead(int index, nlohmann::json value) { At(requests, index).read.SetResult({std::move(value)}); }
    void FailRead(int index) {
        At(requests, index)
            .read.SetFault(
                {Services::DatabaseError{Services::DatabaseErrorCode::PermissionDenied, "no"}, "permission denied"});
    }
    void CancelRead(int index) { At(requests, index).read.SetCanceled(); }

private:
    mutable std::mutex mutex_;
    Services::CloudUserRef currentUser_;
    std::map<HandlerId, StateChangedHandler> handlers_;
    HandlerId lastHandler_ = 0;
};

} // namespace Testing

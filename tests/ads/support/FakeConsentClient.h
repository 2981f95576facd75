/*
 * Queues the completion of each request and counts it, answering nothing until a test completes
 * it. The completion runs at once on the thread that calls CompleteUpdate or CompleteForm, which
 * is how a test picks the thread of an answer.
 */
#pragma once

#include "platform/services/ConsentClient.h"

#include <cassert>
#include <deque>
#include <optional>
#include <string>

namespace Testing {

/// Keeps every request until the test completes it, on the thread it likes.
class FakeConsentClient final : public Services::ConsentClient {
public:
    // CanRequestAds returns this as it stands. Completing a request does not change it, so a test
    // sets it before the flow reads it.
    bool canRequestAds = true;
    int updateRequests = 0;
    int formRequests = 0;
    int privacyFormRequests = 0;

    void RequestConsentInfoUpdate(const RequestParameters&, UpdateCompletion onComplete) override {
        ++updateRequests;
        pendingUpdates_.push_back(std::move(onComplete));
    }
    void LoadAndShowConsentFormIfRequired(FormCompletion onComplete) override {
        ++formRequests;
        pendingForms_.push_back(std::move(onComplete));
    }
    bool CanRequestAds() const override { return canRequestAds; }
    void ShowPrivacyOptionsForm(FormCompletion onComplete) override {
        ++privacyFormRequests;
        // Shares the queue with the consent form, so CompleteForm answers whichever of the two was
        // asked for first.
        pendingForms_.push_back(std::move(onComplete));
    }

    bool HasPendingUpdate() const { return !pendingUpdates_.empty(); }
    bool HasPendingForm() const { return !pendingForms_.empty(); }

    /// Completes the oldest update request.
    void CompleteUpdate(std::optional<std::string> error = std::nullopt) {
        assert(HasPendingUpdate());
        // Taken off the queue before it is called, so that a request made from inside the
        // completion joins a queue that no longer holds this one.
        auto completion = std::move(pendingUpdates_.front());
        pendingUpdates_.pop_front();
        completion(std::move(error));
    }
    /// Completes the oldest form request (the form was dismissed, or none was needed).
    void CompleteForm(std::optional<std::string> formError = std::nullopt) {
        assert(HasPendingForm());
        auto completion = std::move(pendingForms_.front());
        pendingForms_.pop_front();
        completion(std::move(formError));
    }

private:
    std::deque<UpdateCompletion> pendingUpdates_;
    std::deque<FormCompletion> pendingForms_;
};

} // namespace Testing

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Services {

/// The device's consent platform (Google's User Messaging Platform on a
/// phone; an in-game test form on a desktop): it knows whether the user's
/// situation needs a consent form, shows it, and says whether ads may be
/// requested.
///
/// Completions may be called on any thread, at any time after the call (or
/// inside it); each is called exactly once. Callers bring them to their own
/// thread.
class ConsentClient {
public:
    /// What the request tells the platform about the user; a default value
    /// leaves everything to the platform's defaults.
    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
    };

    /// Nothing on success, otherwise the error's text.
    using UpdateCompletion = std::function<void(std::optional<std::string> error)>;
    /// Nothing once the form was dismissed or when none was needed,
    /// otherwise the text of the form's error.
    using FormCompletion = std::function<void(std::optional<std::string> formError)>;

    virtual ~ConsentClient() = default;

    /// Brings the consent information up to date for this user and place.
    virtual void RequestConsentInfoUpdate(const RequestParameters& parameters, UpdateCompletion onComplete) = 0;
    /// Loads and shows the consent form if the user's situation requires
    /// one; otherwise completes at once.
    virtual void LoadAndShowConsentFormIfRequired(FormCompletion onComplete) = 0;
    /// Whether the consent gathered so far allows ads to be requested.
    virtual bool CanRequestAds() const = 0;
    /// Shows the form again so that the user can change the choice made
    /// (the "privacy options" entry point a game must offer); completes once
    /// it was dismissed, or at once with an error when it cannot be shown.
    virtual void ShowPrivacyOptionsForm(FormCompletion onComplete) = 0;
};

} // namespace Services

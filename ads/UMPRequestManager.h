#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <optional>
#include <string>

namespace Ads {

/// Asks the consent platform for the user's consent when it is created (at
/// every load of the scene) and announces when ads may be requested. The
/// flow runs once per consent manager, without retry; its failures go to
/// the error log. The privacy options form, shown through it, ends the same
/// way: a changed answer that allows ads is announced too.
class UMPRequestManager final : public Engine::Component {
public:
    /// Raised once the consent flow or the privacy options form has finished
    /// and ads may be requested.
    Engine::Event<> OnConsentGranted;

    /// Shows the platform's privacy options form, so that the user can
    /// change the answer given.
    void ShowPrivacyOptionsForm();

protected:
    void OnCreated() override;

private:
    void ConsentInfo_OnUpdated(std::optional<std::string> error);
    void ConsentForm_OnDismissed(std::optional<std::string> formError);
};

} // namespace Ads

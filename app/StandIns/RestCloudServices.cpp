/*
 * Settles at construction which cloud serves the game: either firebase_ or offline_ is made, with
 * a read-only front over it on request.
 */
#include "app/StandIns/RestCloudServices.h"

namespace Game {

// Members are initialized in the header's order, and readOnly_ needs it: Cloud() reads firebase_
// and offline_.
RestCloudServices::RestCloudServices(Services::Http::Transport& transport, Services::Firebase::SessionStore& sessions,
                                     const GameSettings::CloudSettings& settings, Access access)
    : firebase_(settings.HasFirebase()
                    ? std::make_unique<Services::Firebase::FirebaseCloud>(transport, sessions, settings.firebase)
                    : nullptr),
      offline_(firebase_ ? nullptr : std::make_unique<Services::UnconfiguredCloud>()),
      readOnly_(access == Access::ReadOnly ? std::make_unique<Services::ReadOnlyCloud>(Cloud<Services::CloudAuth>(),
                                                                                       Cloud<Services::CloudDatabase>())
                                           : nullptr) {}

} // namespace Game

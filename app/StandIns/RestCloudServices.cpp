/*
 * Chooses the cloud once, at construction: offline_ is made only when firebase_ came out null, so
 * firebase_ must stay declared before it.
 */
#include "app/StandIns/RestCloudServices.h"

namespace Game {

RestCloudServices::RestCloudServices(Services::Http::Transport& transport, Services::Firebase::SessionStore& sessions,
                                     const GameSettings::CloudSettings& settings)
    : firebase_(settings.HasFirebase()
                    ? std::make_unique<Services::Firebase::FirebaseCloud>(transport, sessions, settings.firebase)
                    : nullptr),
      offline_(firebase_ ? nullptr : std::make_unique<Services::UnconfiguredCloud>()) {}

} // namespace Game

#pragma once

#include "app/Content/GameSettings.h"

namespace Engine {
class World;
}
namespace Ads {
class GlobalAdsManager;
}

namespace Game::Authoring {

/// The ads of the game scene: the mediator, kept across scene loads, with
/// both networks and their rewarded ads as its children (so that they are
/// kept with it), and the consent manager on a scene object of its own.
///
/// The consent manager is deliberately not under the mediator: it belongs to
/// the scene and runs the consent flow at every load, while the mediator of
/// a later load destroys itself (and would take a child consent manager
/// with it) and the kept mediator stays subscribed to the first one only.
Ads::GlobalAdsManager& AuthorAds(Engine::World& world, const GameSettings::AdsSettings& settings);

} // namespace Game::Authoring

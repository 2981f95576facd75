#pragma once

namespace Engine {
class World;
}
namespace Game::Mechanics::Economics {
class CurrencyManager;
}

namespace Game::Authoring {

/// The preferences key of the coin balance.
inline constexpr const char* kCoinWalletKey = "coins";

/// The currency manager on its own kept object, with the coin wallet as
/// its child so that the wallet lives as long as the manager, and the
/// credit of a play the last game left unfinished.
Mechanics::Economics::CurrencyManager& AuthorEconomy(Engine::World& world);

} // namespace Game::Authoring

#pragma once

#include <cstdint>

namespace Game::Mechanics::Economics {

/// The currencies of the game.
enum class CurrencyTag : std::int32_t {
    Coin = 0,
};

} // namespace Game::Mechanics::Economics

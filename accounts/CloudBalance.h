#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace Game::Accounts {

/// The cloud balance as a float, as the game reads it, when it replaces the
/// local one: a number above 0, or a text that is one. None, 0, anything
/// else, and a number the wallet cannot hold exactly (said when it would
/// have replaced the local balance), give nothing: the local balance stays.
std::optional<float> CloudBalanceOverTheLocal(const nlohmann::json& value);

} // namespace Game::Accounts

/*
 * Turns the JSON read from the cloud into a balance fit to replace the local one, or into nothing,
 * which leaves the wallet untouched.
 */
#include "accounts/CloudBalance.h"

#include "economy/Economics/CurrencyWallet.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"

#include <locale>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace Game::Accounts {

std::optional<float> CloudBalanceOverTheLocal(const nlohmann::json& value) {
    double number = 0.0;
    if (value.is_null()) {
        return std::nullopt;
    }
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        std::istringstream text(value.get<std::string>());
        // The classic locale keeps "." the decimal point whatever the global locale is.
        text.imbue(std::locale::classic());
        // The whole string must be one number: "12.5 " passes, "12 x" is refused.
        if (!(text >> number) || !(text >> std::ws).eof()) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    const std::optional<float> held = Mechanics::Economics::CurrencyWallet::HeldExactly(number);
    if (!held && number > 0.0) {
        Engine::Log::Error(
            Engine::Format("The cloud's balance %.17g cannot be held exactly: the local balance stays", number));
    }
    // A cloud balance of 0 or less yields nothing, so it cannot wipe local coins.
    return held && *held > 0.0f ? held : std::nullopt;
}

} // namespace Game::Accounts

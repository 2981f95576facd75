/*
 * Turns the page script's JSON text into a ReturnedSignIn.
 */
#include "platform/web/ReturnedSignIn.h"

#include "platform/services/JsonText.h"

#include <nlohmann/json.hpp>

namespace Engine::Web {

std::optional<ReturnedSignIn> ReadReturnedSignIn(std::string_view json) {
    // With exceptions off, broken text parses to a discarded value, which is no object and so ends
    // as nothing.
    const nlohmann::json taken = nlohmann::json::parse(json, nullptr, false);
    if (!taken.is_object()) {
        return std::nullopt;
    }
    using Services::TextAt;
    return ReturnedSignIn{TextAt(taken, "code"), TextAt(taken, "verifier"), TextAt(taken, "redirectUri"),
                          TextAt(taken, "error")};
}

} // namespace Engine::Web

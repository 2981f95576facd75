#pragma once

#include "platform/sdl/PreferredLocales.h"
#include "platform/services/SystemLanguages.h"

namespace Engine::Sdl {

/// The user's languages as SDL reads them from the system (PreferredLocales),
/// or the ones the player chose instead (a language asked for on the
/// command line).
class SdlSystemLanguages final : public Services::SystemLanguages {
public:
    explicit SdlSystemLanguages(std::vector<std::string> chosen = {}) : chosen_(std::move(chosen)) {}

    std::vector<std::string> PreferredLanguages() const override {
        return chosen_.empty() ? PreferredLocales() : chosen_;
    }

private:
    std::vector<std::string> chosen_;
};

} // namespace Engine::Sdl

#pragma once

#include "platform/sdl/PreferredLocales.h"
#include "platform/services/SystemLanguages.h"

namespace Engine::Sdl {

/// The user's languages as SDL reads them from the system (PreferredLocales).
class SdlSystemLanguages final : public Services::SystemLanguages {
public:
    std::vector<std::string> PreferredLanguages() const override { return PreferredLocales(); }
};

} // namespace Engine::Sdl

#pragma once

#include "platform/sdl/FontFinder.h"

#include <fontconfig/fontconfig.h>

namespace Engine::Sdl {

/// Installed families through fontconfig, whose list of fonts is read on
/// the first lookup (not when this is made).
class FontconfigFinder final : public FontFinder {
public:
    FontconfigFinder() = default;
    ~FontconfigFinder() override;
    FontconfigFinder(const FontconfigFinder&) = delete;
    FontconfigFinder& operator=(const FontconfigFinder&) = delete;

    std::optional<Found> Find(const std::string& family, bool bold, bool italic) override;

private:
    FcConfig* Config();

    FcConfig* config_ = nullptr;
    bool configTried_ = false;
};

} // namespace Engine::Sdl

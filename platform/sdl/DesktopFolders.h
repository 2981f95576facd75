#pragma once

#include <filesystem>

namespace Engine::Sdl {

/// The per-user folder the game keeps its values in, made if missing:
/// `$XDG_DATA_HOME/Pounce/` (`~/.local/share/Pounce/` without it) on Linux,
/// the platform's own place elsewhere. Empty, with the reason logged, when
/// there is none.
std::filesystem::path PreferencesFolder(const char* application = "Pounce");

} // namespace Engine::Sdl

#pragma once

#include <filesystem>

namespace Engine::Sdl {

/// The per-user folder the game keeps its values in, made if missing:
/// `$XDG_DATA_HOME/Pounce/` (`~/.local/share/Pounce/` without it) on Linux,
/// the platform's own place elsewhere. Empty, with the reason logged, when
/// there is none.
std::filesystem::path PreferencesFolder(const char* application = "Pounce");

/// The user's pictures folder, as the desktop names it: `XDG_PICTURES_DIR`
/// when it is set to an absolute path, else the `XDG_PICTURES_DIR` line of
/// the user's `user-dirs.dirs` (`$XDG_CONFIG_HOME`, or `~/.config`; "$HOME/…"
/// or an absolute path), else `~/Pictures`. Not made here; empty when there
/// is no home folder to find it in.
std::filesystem::path PicturesFolder();

} // namespace Engine::Sdl

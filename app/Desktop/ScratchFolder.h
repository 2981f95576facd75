#pragma once

#include <filesystem>

namespace Game {

/// A fresh folder of the run's own under the system's temporary folder,
/// removed with everything in it when this goes: the demo keeps its coins
/// here, never in the player's own preferences.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// Empty, with the reason logged, when no folder could be made.
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace Game

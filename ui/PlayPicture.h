#pragma once

#include "economy/History/PlayHistory.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/SavedPictures.h"
#include "platform/ui/Image.h"

namespace Game::UI {

/// The picture of one play: the level's background with a paw print
/// wherever the cat's paws came down, the early ones fainter than the late
/// ones, so that the owner sees where the cat hunted. It shows what a saved
/// or shared picture of the play holds.
class PlayPicture final : public Engine::Component {
public:
    /// How opaque the play's first print is and its last.
    static constexpr float kFaintest = 0.35f;
    static constexpr float kBoldest = 0.9f;

    // Authored.
    Engine::Ref<Engine::UI::Image> background;
    /// A Stamped image over the background, of the print's picture.
    Engine::Ref<Engine::UI::Image> prints;
    /// The levels, whose backgrounds the plays name.
    Engine::Ref<Mechanics::GamePlay::Level::GameLevelLoadManager> levels;

    void Show(const Mechanics::History::PlayRecord& play);
    /// What it shows, as a picture file holds it; its background is empty
    /// for a play of a level the game no longer has (nothing to save).
    const Services::StampedPicture& Shown() const { return shown_; }

private:
    Services::StampedPicture shown_;
};

} // namespace Game::UI

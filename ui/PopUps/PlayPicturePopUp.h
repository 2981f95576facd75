#pragma once

#include "economy/History/PlayHistory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/SavedPictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedLabel.h"
#include "ui/PlayPicture.h"

#include <string>
#include <vector>

namespace Game::UI::PopUps {

/// What the pictures' pop-up cannot work without, handed to it as it is
/// made.
struct PlayPicturePopUpParts {
    Engine::Ref<PlayPicture> picture;
    Engine::Ref<Engine::UI::Text> date;
    Engine::Ref<LocalizedLabel> level;
    /// Says where the last picture saved or shared went.
    Engine::Ref<LocalizedLabel> outcome;
    Engine::Ref<Engine::UI::Button> olderButton;
    Engine::Ref<Engine::UI::Button> newerButton;
    Engine::Ref<Engine::UI::Button> saveButton;
    Engine::Ref<Engine::UI::Button> shareButton;
    Engine::Ref<Engine::UI::Button> closeButton;
};

/// The pictures of the plays of the owner's history, one at a time, the
/// newest first: where the cat hunted, when and in which level, the way to
/// older and newer plays, and the owner's ways to keep a picture (Save: the
/// pictures folder, or the browser's downloads) or pass it on (Share: the
/// share sheet), with a line saying where it went. Only the history screen,
/// the owner's, opens it: nothing a cat sees during or after a play leads
/// to the share sheet.
class PlayPicturePopUp final : public Engine::Component, public PlayPicturePopUpParts {
public:
    using Parts = PlayPicturePopUpParts;

    /// Checks the parts once: a pop-up without one says so on the log.
    explicit PlayPicturePopUp(Parts parts);

    /// Shows the newest of `plays` (oldest first, as the history keeps them).
    void Open(std::vector<Mechanics::History::PlayRecord> plays);
    void Close();

    /// The file name a play's picture is saved under: the game's name, the
    /// local time the play ended and its level, in letters, digits and
    /// dashes only ("pounce-2026-12-24-10-15-mouse").
    static std::string FileNameOf(const Mechanics::History::PlayRecord& play);

private:
    void Show(std::size_t index);
    void OlderClicked();
    void NewerClicked();
    void SaveClicked();
    void ShareClicked();
    /// Saves or shares the picture shown, and says where it went.
    void PassOn(Services::SavedPictures::Outcome (Services::SavedPictures::*how)(const Services::StampedPicture&,
                                                                                 const std::string&));
    void Tell(const Services::SavedPictures::Outcome& told);

    std::vector<Mechanics::History::PlayRecord> plays_;
    std::size_t shown_ = 0;
};

} // namespace Game::UI::PopUps

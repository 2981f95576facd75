/*
 * Pages through a list of plays and passes the shown picture on. Open takes the list and attaches
 * the buttons, and each page change goes through Show, which sets the index, the texts and which
 * buttons can be used. Save and share both run through PassOn, which hands over what PlayPicture
 * holds under a name from FileNameOf, and Tell turns the result into a line on the screen.
 */
#include "ui/PopUps/PlayPicturePopUp.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/ScreenServices.h"
#include "ui/Menu/HistoryMenu.h"
#include "ui/RequiredParts.h"

#include <cctype>
#include <utility>

namespace Game::UI::PopUps {
namespace {

using Mechanics::History::PlayRecord;
using Services::SavedPictures;
using Outcome = SavedPictures::Outcome;

/// Letters and digits of `text` in lower case, anything else one dash.
std::string FileNamePart(const std::string& text) {
    // A run of other characters becomes a single dash, and none is left at either end: " Level 3!"
    // gives "level-3". Text without a letter or digit gives an empty part.
    std::string part;
    for (const char c : text) {
        const auto letter = static_cast<unsigned char>(c);
        // isalnum depends on the locale, so the bound keeps the bytes of accented or non-Latin
        // letters out; the unsigned cast is needed because isalnum is undefined for negative
        // values.
        if (std::isalnum(letter) && letter < 0x80) {
            part += static_cast<char>(std::tolower(letter));
        } else if (!part.empty() && part.back() != '-') {
            part += '-';
        }
    }
    while (!part.empty() && part.back() == '-') {
        part.pop_back();
    }
    return part;
}

} // namespace

std::string PlayPicturePopUp::FileNameOf(const PlayRecord& play) {
    // A level key is short; a hand-edited history could hold any length.
    constexpr std::size_t kLongestLevel = 40;
    std::string name = "pounce";
    // The prefix goes before the cut, so "level_mouse" gives "mouse" and the 40 characters are
    // spent on the name itself.
    const std::string level =
        (play.level.rfind("level_", 0) == 0 ? play.level.substr(6) : play.level).substr(0, kLongestLevel);
    // An empty part is skipped with its dash, so the name cannot end in one.
    for (const std::string& part : {FileNamePart(Menu::HistoryMenu::DateText(play)), FileNamePart(level)}) {
        if (!part.empty()) {
            name += "-" + part;
        }
    }
    return name;
}

PlayPicturePopUp::PlayPicturePopUp(Parts parts) : PlayPicturePopUpParts(std::move(parts)) {
    CheckParts("PlayPicturePopUp", {{"picture", bool(picture)},
                                    {"date", bool(date)},
                                    {"level", bool(level)},
                                    {"outcome", bool(outcome)},
                                    {"olderButton", bool(olderButton)},
                                    {"newerButton", bool(newerButton)},
                                    {"saveButton", bool(saveButton)},
                                    {"shareButton", bool(shareButton)},
                                    {"closeButton", bool(closeButton)}});
}

void PlayPicturePopUp::Open(std::vector<PlayRecord> plays) {
    // The pop-up pages through its own list, so the indexes stay valid whatever happens to the
    // history meanwhile.
    plays_ = std::move(plays);
    GetGameObject().SetActive(true);
    olderButton->onClick.AttachOnce<&PlayPicturePopUp::OlderClicked>(this);
    newerButton->onClick.AttachOnce<&PlayPicturePopUp::NewerClicked>(this);
    saveButton->onClick.AttachOnce<&PlayPicturePopUp::SaveClicked>(this);
    shareButton->onClick.AttachOnce<&PlayPicturePopUp::ShareClicked>(this);
    closeButton->onClick.AttachOnce<&PlayPicturePopUp::Close>(this);
    // The newest play is last. An empty list passes 0, which Show finds out of range, hiding both
    // paging buttons and disabling save and share.
    Show(plays_.empty() ? 0 : plays_.size() - 1);
}

void PlayPicturePopUp::Close() {
    if (!GetGameObject().IsDestroying()) {
        GetGameObject().SetActive(false);
    }
    for (const auto* button : {&olderButton, &newerButton, &saveButton, &shareButton, &closeButton}) {
        (*button)->onClick.Clear();
    }
}

void PlayPicturePopUp::Show(std::size_t index) {
    shown_ = index;
    // The line spoke of the picture shown before, so it goes with each change of page.
    Engine::SetActiveUnlessDestroying(outcome, false);
    const bool any = index < plays_.size();
    // Shown only where there is an older or a newer play to go to.
    Engine::SetActiveUnlessDestroying(olderButton, any && index > 0);
    // Written as index + 1 because size() - 1 would wrap around on an empty list. Of three plays,
    // index 2 offers just the older button and index 0 just the newer.
    Engine::SetActiveUnlessDestroying(newerButton, any && index + 1 < plays_.size());
    bool picturable = false;
    if (any) {
        const PlayRecord& play = plays_[index];
        // Comes before the test below, which reads the background path this call fills in.
        picture->Show(play);
        // A play without prints, or of a level the game no longer has, has
        // no picture to keep.
        picturable = !play.prints.empty() && !picture->Shown().background.empty();
        date->text = Menu::HistoryMenu::DateText(play);
        level->SetKey(play.level);
    }
    saveButton->interactable = picturable;
    shareButton->interactable = picturable;
}

void PlayPicturePopUp::OlderClicked() {
    // shown_ is unsigned: without the first test, going back from 0 would wrap to a huge index.
    if (shown_ > 0 && shown_ < plays_.size()) {
        Show(shown_ - 1);
    }
}

void PlayPicturePopUp::NewerClicked() {
    if (shown_ + 1 < plays_.size()) {
        Show(shown_ + 1);
    }
}

void PlayPicturePopUp::SaveClicked() {
    PassOn(&SavedPictures::Save);
}

void PlayPicturePopUp::ShareClicked() {
    PassOn(&SavedPictures::Share);
}

// Save and Share have the same signature, so the member pointer is the sole difference between the
// two buttons.
void PlayPicturePopUp::PassOn(Outcome (SavedPictures::*how)(const Services::StampedPicture&, const std::string&)) {
    const Engine::Ref<SavedPictures> pictures = Services::ScreenService<SavedPictures>(*this);
    if (!pictures || shown_ >= plays_.size()) {
        Engine::Log::Error("The picture of the play cannot be passed on: this device keeps no pictures");
        return;
    }
    // Show set both the picture and shown_, so the file name belongs to the picture handed over.
    Tell(((*pictures).*how)(picture->Shown(), FileNameOf(plays_[shown_])));
}

void PlayPicturePopUp::Tell(const Outcome& told) {
    const char* key = nullptr;
    switch (told.kind) {
    case Outcome::Kind::Saved:
        key = "picture_saved";
        break;
    case Outcome::Kind::Downloaded:
        key = "picture_downloaded";
        break;
    case Outcome::Kind::Shared:
        break; // the share sheet is on the screen
    case Outcome::Kind::Failed:
        key = "picture_not_saved";
        break;
    }
    // No key means nothing to say, and the line is hidden.
    outcome->GetGameObject().SetActive(key != nullptr);
    if (key) {
        outcome->SetArgument(told.place);
        outcome->SetKey(key);
    }
}

} // namespace Game::UI::PopUps

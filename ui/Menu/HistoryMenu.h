#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedLabel.h"
#include "ui/Menu/Menu.h"
#include "ui/PopUps/PlayPicturePopUp.h"

#include <string>
#include <vector>

namespace Game::Mechanics::History {
struct PlayRecord;
}

namespace Game::UI::Menu {

/// The owner's history, opened from the level choice: the last plays
/// (PlayHistory), newest first, each with the date it ended, its level, the
/// time played, the catches and the coins; above them a bar chart of the
/// catches of every play, oldest on the left, the best play (the most
/// catches, the earliest of equals) marked on its bar and its row. Built
/// afresh from the preferences on every opening. Its pictures button shows
/// the plays' pictures (PlayPicturePopUp), for the owner to keep or share.
class HistoryMenu : public Menu {
public:
    /// One line of the list.
    struct Row {
        Engine::Ref<Engine::GameObject> row;
        Engine::Ref<Engine::UI::Text> date;
        Engine::Ref<LocalizedLabel> level;
        Engine::Ref<Engine::UI::Text> timePlayed;
        Engine::Ref<Engine::UI::Text> catches;
        Engine::Ref<Engine::UI::Text> coins;
        /// Shown behind the best play's row.
        Engine::Ref<Engine::GameObject> best;
    };
    /// One bar of the chart: a bar of the chart's full height when its
    /// play has the most catches.
    struct Bar {
        Engine::Ref<Engine::GameObject> slot;
        Engine::Ref<Engine::UI::RectTransform> bar;
        Engine::Ref<Engine::UI::Image> picture;
        /// Sits on top of the best play's bar.
        Engine::Ref<Engine::UI::RectTransform> bestMark;
    };

    // Authored.
    std::vector<Row> rows;
    std::vector<Bar> bars;
    Engine::SpriteAsset barSprite;
    Engine::SpriteAsset bestBarSprite;
    /// Shown while there is no play yet.
    Engine::Ref<Engine::GameObject> emptyNote;
    Engine::Ref<Engine::UI::Button> backButton;
    Engine::Ref<Engine::UI::Button> picturesButton;
    Engine::Ref<PopUps::PlayPicturePopUp> picturePopUp;

    void Open() override;
    void Close() override;

    /// How the list writes the local date and time a play ended.
    static std::string DateText(const Mechanics::History::PlayRecord& play);

private:
    void Show(const std::vector<Mechanics::History::PlayRecord>& plays);
    void BackClicked();
    void PicturesClicked();
};

} // namespace Game::UI::Menu

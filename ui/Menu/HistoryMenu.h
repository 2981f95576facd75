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

/// What the history screen cannot work without, handed to it as it is
/// made.
struct HistoryMenuParts {
    /// Shown while there is no play yet.
    Engine::Ref<Engine::GameObject> emptyNote;
    Engine::Ref<Engine::UI::Button> backButton;
    Engine::Ref<Engine::UI::Button> picturesButton;
    Engine::Ref<PopUps::PlayPicturePopUp> picturePopUp;
};

/// The owner's history, opened from the level choice: the last plays
/// (PlayHistory), newest first, each with the date it ended, its level, the
/// time played, the catches and the coins; above them a bar chart of the
/// catches of every play in the same order (newest where a reader starts),
/// the bars spread over the plays there are, each labelled with its
/// catches (or every few, where they are too many to read), a play without
/// any a stub, the best play (the most catches,
/// the earliest of equals) marked on its bar and its row. Built afresh from
/// the preferences on every opening. Its pictures button shows the plays'
/// pictures (PlayPicturePopUp), for the owner to keep or share.
class HistoryMenu : public Menu, public HistoryMenuParts {
public:
    using Parts = HistoryMenuParts;

    /// Checks the parts once: a screen without one says so on the log.
    explicit HistoryMenu(Parts parts);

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
    /// One bar of the chart in its slot (the share of the chart's width a
    /// play takes): a bar of the slot's full height when its play has the
    /// most catches, standing on a stub (its authored height) so that none
    /// is nothing, with its catches written on top.
    struct Bar {
        Engine::Ref<Engine::UI::RectTransform> slot;
        Engine::Ref<Engine::UI::RectTransform> bar;
        Engine::Ref<Engine::UI::Image> picture;
        /// Sits on top of its bar.
        Engine::Ref<Engine::UI::Text> catches;
        /// Sits on top of the best play's bar, over its catches.
        Engine::Ref<Engine::UI::RectTransform> bestMark;
    };

    // Authored.
    std::vector<Row> rows;
    std::vector<Bar> bars;
    Engine::SpriteAsset barSprite;
    Engine::SpriteAsset bestBarSprite;
    /// The widest a bar gets, as a share of the chart's width, however few
    /// the plays are.
    float widestBar = 0.11f;
    /// The most catches labels the chart holds side by side at its
    /// narrowest, each readable: with more plays than that, one bar of
    /// every few is labelled, its label as wide as the bars it stands for,
    /// so that none shrinks or covers another (the list below has every
    /// play's catches).
    std::size_t mostLabels = 30;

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

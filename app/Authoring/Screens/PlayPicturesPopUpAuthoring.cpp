/*
 * Lays out the pop-up's panel for both orientations and gathers its labels, picture and buttons
 * into one Parts value, which is moved into the PlayPicturePopUp once it is filled. The picture
 * itself comes from AuthorPlayPicture, which gets the same level loader. The date, level and
 * outcome start without text. The pop-up is returned inactive.
 */
#include "app/Authoring/Screens/PlayPicturesPopUpAuthoring.h"

#include "app/Authoring/Screens/PlayPictureAuthoring.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedLabel.h"
#include "ui/PlayPicture.h"
#include "ui/PopUps/PlayPicturePopUp.h"

#include <utility>

namespace Game::Authoring {

using Engine::GameObject;
using Engine::World;
using Engine::UI::Color;
using Engine::UI::TextAnchor;
using namespace UI::PopUps;

UI::PopUps::PlayPicturePopUp& AuthorPlayPictures(World& world, GameObject& screen,
                                                 Mechanics::GamePlay::Level::GameLevelLoadManager& levels) {
    GameObject& popUpObject = UiObject(world, screen, "Play Picture Pop-Up", Fill());
    GameObject& panel = PopUpPanel(world, popUpObject, {960, 1760}, false, Engine::Vector2{1500, 960});
    // Each `top` below the panel's top edge, `x` from its middle.
    const auto fromTop = [](Engine::Vector2 size, Engine::Vector2 upright, Engine::Vector2 landscape) {
        // Distances are given downwards as positive numbers and negated here, so 60 becomes -60
        // from the top edge. Both orientations hang from the panel's top centre.
        return Turning(At({0.5f, 1.0f}, size, {upright.x, -upright.y}, {0.5f, 1.0f}),
                       At({0.5f, 1.0f}, size, {landscape.x, -landscape.y}, {0.5f, 1.0f}));
    };
    // On the 1500 wide panel the picture spans -640 to -220 from the middle, and the 860 wide
    // title around 250 spans -180 to 680: 40 clear of the picture and 70 inside the panel's edge.
    constexpr float kColumn = 250; // the middle of the landscape column
    PlayPicturePopUp::Parts parts;
    Label(world, panel, "Title", fromTop({860, 110}, {0, 60}, {kColumn, 60}), kPanelTitle, "picture_title");
    // Right-aligned, with the level left-aligned beside it, so the two read as one line with a 20
    // unit gap at its middle, however long either text is.
    parts.date = Label(world, panel, "Date", fromTop({400, 70}, {-210, 176}, {kColumn - 210, 176}),
                       {44.0f, kInk, TextAnchor::MiddleRight}, {});
    Engine::UI::Text& level = Label(world, panel, "Level", fromTop({400, 70}, {210, 176}, {kColumn + 210, 176}),
                                    {44.0f, kInk, TextAnchor::MiddleLeft}, {});
    auto& levelName = level.GetGameObject().AddComponent<UI::LocalizedLabel>();
    levelName.label = level;
    parts.level = levelName;
    parts.picture = AuthorPlayPicture(
        world, panel,
        Turning(At({0.5f, 1.0f}, {540, 948}, {0, -256}, {0.5f, 1.0f}), At({0.5f, 0.5f}, {420, 735}, {-430, 0})),
        levels);
    // Upright the rows are packed tightly: the picture ends at 1204, this line runs from 1205 to
    // 1295 and the older and newer buttons start at 1296. On a landscape screen the order changes,
    // with those buttons at 370 above this line at 515.
    Engine::UI::Text& line =
        Label(world, panel, "Outcome", fromTop({860, 90}, {0, 1205}, {kColumn, 515}), {34.0f, kBrown}, {});
    auto& outcome = line.GetGameObject().AddComponent<UI::LocalizedLabel>();
    outcome.label = line;
    parts.outcome = outcome;
    line.GetGameObject().SetActive(false);
    parts.olderButton =
        TextButton(world, panel, "Older Button", fromTop({300, kLeastTouch}, {-280, 1296}, {kColumn - 280, 370}),
                   "picture_older", {48.0f, kOrange});
    parts.newerButton =
        TextButton(world, panel, "Newer Button", fromTop({300, kLeastTouch}, {280, 1296}, {kColumn + 280, 370}),
                   "picture_newer", {48.0f, kOrange});
    // Steps of 270 between buttons 240 wide leave 30 between neighbours.
    const auto button = [&fromTop](float x) { return fromTop({240, 200}, {x, 1440}, {kColumn + x, 670}); };
    parts.saveButton = IconButton(world, panel, "Save Button", button(-270), "ui/button_save.svg", "picture_save",
                                  Caption::Below, kCaptionOnPanel);
    parts.shareButton = IconButton(world, panel, "Share Button", button(0), "ui/button_share.svg", "share_button",
                                   Caption::Below, kCaptionOnPanel);
    parts.closeButton = IconButton(world, panel, "Close Button", button(270), "ui/button_close.svg",
                                   "history_back_button", Caption::Below, kCaptionOnPanel);
    auto& popUp = popUpObject.AddComponent<PlayPicturePopUp>(std::move(parts));
    popUpObject.SetActive(false);
    return popUp;
}

} // namespace Game::Authoring

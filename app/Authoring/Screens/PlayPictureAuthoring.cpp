/*
 * Layers a play's picture as nested objects, frame, background and paw prints, and hands the two
 * inner images and the level loader to the PlayPicture on the frame.
 */
#include "app/Authoring/Screens/PlayPictureAuthoring.h"

#include "gameplay/Level/GameLevelLoadManager.h"
#include "platform/ui/Image.h"
#include "ui/PlayPicture.h"

namespace Game::Authoring {

using Engine::GameObject;
using Engine::World;
using Engine::UI::Color;
using Engine::UI::TextAnchor;

UI::PlayPicture& AuthorPlayPicture(World& world, GameObject& parent, const Place& place,
                                   Mechanics::GamePlay::Level::GameLevelLoadManager& levels) {
    GameObject& frame = UiObject(world, parent, "Play Picture", place);
    AddImage(frame, kCream, {}, false);
    // The inset of 8 on each side is what leaves the frame visible as a border.
    GameObject& ground = UiObject(world, frame, "Background", Inset(8, 8, 8, 8));
    auto& picture = frame.AddComponent<UI::PlayPicture>();
    picture.background = AddImage(ground, kWhite, {}, false);
    // A child of the background that fills it, so both share one rectangle at either size of the
    // picture.
    GameObject& printsObject = UiObject(world, ground, "Paw Prints", Fill());
    Engine::UI::Image& prints = AddImage(printsObject, kWhite, "ui/paw_print.svg", false);
    prints.type = Engine::UI::Image::Type::Stamped;
    prints.stampSize = 0.08f;
    picture.prints = prints;
    picture.levels = levels;
    return picture;
}

} // namespace Game::Authoring

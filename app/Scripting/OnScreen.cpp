/*
 * Answers what a finger could touch at this moment, reading the world's objects, its camera and
 * its drawn elements through a const World. Nothing is kept between calls: the list functions
 * empty the caller's vector and fill it again, and the pointers they hand out belong to the world.
 * Catchables come from the population's spawned list and are placed through the main camera, while
 * controls come from the components or the draw list. Whether a control takes a tap is left to
 * EventSystem::ControlAt, so these answers follow the same lookup throughout.
 */
#include "app/Scripting/OnScreen.h"

#include "gameplay/CatchablesPopulationManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace Game {
namespace {

// The test for an inactive or dying object comes before the children are looked at, so such an
// object hides everything below it, whatever state the children are in.
std::optional<OnScreenObject> FindBelow(const Engine::GameObject& object, const std::string& name) {
    if (!object.ActiveSelf() || object.IsDestroying()) {
        return std::nullopt;
    }
    if (object.Name() == name) {
        // A match without an area does not end the search: it goes on into the children and then
        // the siblings, so a later object of the same name that does have an area is still found.
        if (const auto found = Engine::UI::ScreenRectOf(object); found && found->width > 0.0f && found->height > 0.0f) {
            return OnScreenObject{&object, *found};
        }
    }
    for (const Engine::Transform* child : object.GetTransform().Children()) {
        if (auto found = FindBelow(child->GetGameObject(), name)) {
            return found;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<OnScreenObject> FindOnScreen(const Engine::World& world, const std::string& name) {
    for (const Engine::GameObject* root : world.RootObjects()) {
        if (auto found = FindBelow(*root, name)) {
            return found;
        }
    }
    return std::nullopt;
}

void CatchablesInView(const Engine::World& world, std::vector<Engine::Vector2>& inView) {
    inView.clear();
    const auto* population = world.FindComponent<Mechanics::GamePlay::CatchablesPopulationManager>();
    const Engine::Camera* camera = world.MainCamera();
    if (!population || !camera) {
        return;
    }
    const Engine::ScreenSize screen = world.Screen();
    for (const auto& catchable : population->SpawnedList()) {
        if (!catchable) {
            continue;
        }
        const Engine::Vector2 at = camera->WorldToScreenPoint(catchable->GetTransform().Position()).XY();
        // Only the catchable's position counts, not its picture. The far edges are outside: on a
        // screen 1080 wide, x = 1079.5 is in view and 1080 is not.
        if (at.x >= 0.0f && at.y >= 0.0f && at.x < static_cast<float>(screen.width) &&
            at.y < static_cast<float>(screen.height)) {
            inView.push_back(at);
        }
    }
}

void CatchablesInReach(const Engine::World& world, std::vector<Engine::Vector2>& reach) {
    CatchablesInView(world, reach);
    std::erase_if(reach,
                  [&world](Engine::Vector2 at) { return Engine::UI::EventSystem::ControlAt(world, at) != nullptr; });
}

void ControlsInView(const Engine::World& world, std::vector<Engine::Rect>& controls) {
    controls.clear();
    std::vector<Engine::UI::Selectable*> found;
    world.FindComponents(found);
    for (const Engine::UI::Selectable* control : found) {
        const Engine::GameObject& object = control->GetGameObject();
        if (!control->IsEnabled() || object.IsDestroying()) {
            continue;
        }
        const std::optional<Engine::Rect> rect = Engine::UI::ScreenRectOf(object);
        // The middle of the control decides: one covered there is left out even if its edges are
        // free.
        if (rect && rect->width > 0.0f && rect->height > 0.0f &&
            Engine::UI::EventSystem::ControlAt(world, Engine::UI::Center(*rect)) == control) {
            controls.push_back(*rect);
        }
    }
}

void ControlsOnScreen(const Engine::World& world, std::vector<OnScreenControl>& controls) {
    controls.clear();
    for (const Engine::UI::UiElement& element : Engine::UI::CollectDrawList(world)) {
        if (!element.graphic->raycastTarget || element.rect.width <= 0.0f || element.rect.height <= 0.0f) {
            continue;
        }
        const Engine::UI::Selectable* control = Engine::UI::EventSystem::ControlOf(*element.graphic);
        if (!control || !control->IsInteractable()) {
            continue;
        }
        // A control may be drawn as several pictures that take taps. They share one entry, which
        // keeps the place of the first one drawn.
        const auto known = std::find_if(controls.begin(), controls.end(),
                                        [control](const OnScreenControl& seen) { return seen.control == control; });
        if (known == controls.end()) {
            controls.push_back({control, element.rect});
            continue;
        }
        Engine::Rect& area = known->hitArea;
        const float x = std::min(area.x, element.rect.x);
        const float y = std::min(area.y, element.rect.y);
        // Grows the area to hold both rectangles: x 10 to 30 joined with x 25 to 40 gives x = 10
        // and width 40 - 10 = 30.
        area = {x, y, std::max(area.XMax(), element.rect.XMax()) - x, std::max(area.YMax(), element.rect.YMax()) - y};
    }
    // A second pass, because the middle to be tapped is known only once all of a control's
    // pictures are joined.
    for (OnScreenControl& shown : controls) {
        const Engine::UI::Selectable* reached =
            Engine::UI::EventSystem::ControlAt(world, Engine::UI::Center(shown.hitArea));
        shown.reach = reached == shown.control ? OnScreenControl::Reach::Itself
                      : reached                ? OnScreenControl::Reach::AnotherControl
                                               : OnScreenControl::Reach::NoControl;
    }
}

} // namespace Game

/*
 * Builds the gate on a canvas of its own under the root: a light shade, an instruction strip with
 * a time bar, and a field holding three numbered dots. The pieces are then tied together by one
 * OwnerGate component, which receives the dots in the order of their numbers, the field's
 * rectangle and the bar. The object ends up inactive, so none of it shows until it is activated.
 */
#include "app/Authoring/Screens/OwnerGateAuthoring.h"

#include "app/Authoring/AuthoringTools.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/OwnerGate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Game::Authoring {

using Engine::GameObject;
using Engine::World;
using Engine::UI::Color;
using Engine::UI::TextAnchor;

Engine::UI::OwnerGate& AuthorOwnerGate(World& world, GameObject& root, const UiFonts& fonts) {
    GameObject& object = Child(world, root, "Owner Gate");
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.sortOrder = 30;
    canvas.turnsWithScreen = true;
    AddImage(object, {0.0f, 0.0f, 0.0f, 0.25f});
    // Along the top of the safe area, its shade reaching on over a notch.
    GameObject& strip =
        UiObject(world, object, "Instruction", InSafeArea({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0, 220}, {}}));
    // Negative insets push the left, right and top edges out past the strip; the bottom stays
    // flush with it, clear of the dots.
    AddImage(UiObject(world, strip, "Shade", Inset(-kBeyondANotch, -kBeyondANotch, -kBeyondANotch, 0)),
             {0.0f, 0.0f, 0.0f, 0.7f}, {}, false);
    Label(world, strip, "Label", At({0.5f, 1.0f}, {980, 130}, {0, -20}, {0.5f, 1.0f}), {56.0f, kCream},
          "owner_gate_instruction");
    // In the strip's 220 units the label takes 20 to 150 from the top and this bar 158 to 190, so
    // a taller label would run into it.
    GameObject& bar = UiObject(world, strip, "Time Left", At({0.5f, 0.0f}, {600, 32}, {0, 30}, {0.5f, 0.0f}));
    Engine::UI::Image& timeLeft = AddImage(bar, kWhite, "ui/slider_fill.svg", false);
    timeLeft.type = Engine::UI::Image::Type::Filled;

    auto& gate = object.AddComponent<Engine::UI::OwnerGate>();
    // Under the instruction, in the safe area, and above the bottom corners
    // (where the page's full-screen button may be, over the finish screen).
    GameObject& field = UiObject(world, object, "Dot Field", InSafeArea(Inset(40, 40, 260, kPageButtonCorner + 10)));
    for (int number = 1; number <= 3; ++number) {
        const std::string name = "Gate Dot " + std::to_string(number);
        // All three start on the same spot, the field's middle; the places seen in play are not
        // set here.
        GameObject& dot = UiObject(world, field, name.c_str(), At({0.5f, 0.5f}, {180, 180}));
        AddImage(dot, kWhite, "ui/gate_dot.svg").roundHitArea = true;
        // The digit lets taps through, so that they land on the dot's own round picture beneath
        // it.
        Label(world, dot, "Number", Inset(30, 30, 30, 30), {96.0f, kInk}, {}, std::to_string(number)).raycastTarget =
            false;
        gate.dots.emplace_back(dot);
    }
    gate.field = *field.GetComponent<Engine::UI::RectTransform>();
    gate.timeLeft = timeLeft;
    AddFontSetter(object, fonts);
    object.SetActive(false);
    return gate;
}

} // namespace Game::Authoring

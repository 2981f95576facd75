/*
 * Creates game objects in a test's world and gives them the UI components a scene needs; the world
 * creates the objects, and the builder holds only a reference to it. The controls are layered:
 * Element() places a bare rectangle, Panel() puts an Image on one, and Button() and Slider() add
 * their control to a Panel. Label() builds on Element() directly, so it adds no Image. Start with
 * Canvas(), because the other methods need a parent and an element has a screen rectangle only
 * under a canvas.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Rect.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>

namespace Testing {

/// Builds small UI scenes for tests: canvases on the 1080 x 1920 reference
/// screen and elements placed by their lower-left corner and size in
/// pixels (reference units), so that tests can tap them by position.
class UiBuilder {
public:
    explicit UiBuilder(Engine::World& world) : world_(world) {}

    Engine::GameObject& Canvas(const std::string& name, Engine::GameObject* parent = nullptr, int sortOrder = 0) {
        Engine::GameObject& object = world_.CreateObject(name, parent ? &parent->GetTransform() : nullptr);
        object.AddComponent<Engine::UI::Canvas>().sortOrder = sortOrder;
        return object;
    }

    Engine::GameObject& Element(const std::string& name, Engine::GameObject& parent, Engine::Rect rect) {
        Engine::GameObject& object = world_.CreateObject(name, &parent.GetTransform());
        auto& transform = object.AddComponent<Engine::UI::RectTransform>();
        // With both anchors and the pivot in the parent's lower-left corner, sizeDelta is the full
        // size and the anchored position is the element's own lower-left corner. {100, 100, 150,
        // 150} therefore covers 100 to 250 both ways, measured from the parent.
        transform.anchorMin = transform.anchorMax = transform.pivot = {0, 0};
        transform.sizeDelta = {rect.width, rect.height};
        transform.SetAnchoredPosition({rect.x, rect.y});
        return object;
    }

    /// A picture that takes taps: over a screen, a panel that blocks them.
    Engine::GameObject& Panel(const std::string& name, Engine::GameObject& parent, Engine::Rect rect) {
        Engine::GameObject& object = Element(name, parent, rect);
        object.AddComponent<Engine::UI::Image>();
        return object;
    }

    // Returns the component; its GetGameObject() leads to the object when a test needs to add more
    // to it.
    Engine::UI::Button& Button(const std::string& name, Engine::GameObject& parent, Engine::Rect rect) {
        return Panel(name, parent, rect).AddComponent<Engine::UI::Button>();
    }

    Engine::UI::Slider& Slider(const std::string& name, Engine::GameObject& parent, Engine::Rect rect, float minValue,
                               float maxValue, bool wholeNumbers) {
        auto& slider = Panel(name, parent, rect).AddComponent<Engine::UI::Slider>();
        slider.minValue = minValue;
        slider.maxValue = maxValue;
        slider.wholeNumbers = wholeNumbers;
        return slider;
    }

    Engine::UI::Text& Label(const std::string& name, Engine::GameObject& parent, Engine::Rect rect,
                            const std::string& text = {}) {
        auto& label = Element(name, parent, rect).AddComponent<Engine::UI::Text>();
        label.text = text;
        return label;
    }

private:
    Engine::World& world_;
};

} // namespace Testing

/*
 * Looks up controls by name and turns a wish to tap, hold or slide into a gesture of a single
 * finger. AllReachable does the search, and the other lookups narrow its result. Gestures are
 * handed to Fingers and play out over the following frames, so true means that a gesture was
 * started, not that the control has reacted. None is started while the finger is still busy with
 * the last.
 */
#include "tests/soak/Hand.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HoldToActivate.h"
#include "platform/ui/Layout.h"
#include "platform/ui/OwnerGate.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

#include <cmath>
#include <vector>

namespace Testing::Soak {
namespace {

std::optional<Engine::Vector2> MiddleOf(const Engine::UI::Selectable& control) {
    const std::optional<Engine::Rect> rect = Engine::UI::ScreenRectOf(control.GetGameObject());
    // A control without a rectangle, or with an empty one, has no middle to touch and so counts as
    // unreachable.
    if (!rect || rect->width <= 0.0f || rect->height <= 0.0f) {
        return std::nullopt;
    }
    return Engine::UI::Center(*rect);
}

} // namespace

std::vector<Engine::UI::Selectable*> Hand::AllReachable(const std::string& name) const {
    std::vector<Engine::UI::Selectable*> controls;
    world_.FindComponents(controls);
    // Name and state are checked before the hit test at the middle. Controls that are not
    // interactable stay in: the callers decide about those.
    std::erase_if(controls, [this, &name](const Engine::UI::Selectable* control) {
        const Engine::GameObject& object = control->GetGameObject();
        if (object.Name() != name || !object.ActiveInHierarchy() || object.IsDestroying()) {
            return true;
        }
        const std::optional<Engine::Vector2> middle = MiddleOf(*control);
        return !middle || Engine::UI::EventSystem::ControlAt(world_, *middle) != control;
    });
    return controls;
}

Engine::UI::Selectable* Hand::Reachable(const std::string& name) const {
    const std::vector<Engine::UI::Selectable*> controls = AllReachable(name);
    return controls.empty() ? nullptr : controls.front();
}

Engine::UI::Selectable* Hand::Tappable(const std::string& name) const {
    Engine::UI::Selectable* control = Reachable(name);
    return control && control->IsInteractable() ? control : nullptr;
}

bool Hand::CanTap(const std::string& name) const {
    return Tappable(name) != nullptr;
}

bool Hand::Tap(const std::string& name) {
    if (IsBusy()) {
        return false;
    }
    const Engine::UI::Selectable* control = Tappable(name);
    if (!control) {
        return false;
    }
    TapAt(*control);
    return true;
}

bool Hand::TapAny(const std::string& name, std::mt19937& random) {
    std::vector<Engine::UI::Selectable*> controls = AllReachable(name);
    std::erase_if(controls, [](const Engine::UI::Selectable* control) { return !control->IsInteractable(); });
    if (IsBusy() || controls.empty()) {
        return false;
    }
    // The upper bound is inclusive and unsigned, so the check for an empty list must come first:
    // size() - 1 would wrap around at 0.
    TapAt(*controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(random)]);
    return true;
}

void Hand::TapAt(const Engine::UI::Selectable& control) {
    // The middle is taken unchecked, so the control must have just come from AllReachable.
    const Engine::Vector2 at = *MiddleOf(control);
    const auto* hold = control.GetGameObject().GetComponent<Engine::UI::HoldToActivate>();
    if (!hold || !hold->required) {
        fingers_.Tap(kFinger, at);
        return;
    }
    // Held a few frames past the ring's end: the hold is timed in real time.
    const int frames = static_cast<int>(std::ceil(hold->holdSeconds / frameSeconds_)) + 3;
    // A hold of 1 s at 0.25 s a frame gives 4 + 3 = 7 frames.
    fingers_.Gesture(kFinger, at, at, frames);
}

// Also false while the finger is busy, so a caller must still ask IsBusy before doing something
// else.
bool Hand::AnswerGate() {
    const auto* gate = world_.FindComponent<Engine::UI::OwnerGate>();
    if (IsBusy() || !gate || !gate->IsAsking()) {
        return false;
    }
    // The number of dots answered is also the index of the next one.
    const Engine::GameObject* dot = gate->dots[static_cast<std::size_t>(gate->Answered())].Get();
    if (const std::optional<Engine::Rect> rect = dot ? Engine::UI::ScreenRectOf(*dot) : std::nullopt) {
        fingers_.Tap(kFinger, Engine::UI::Center(*rect));
    }
    return true;
}

bool Hand::Slide(const std::string& name, float value) {
    // The cast gives nullptr both for a missing control and for one that is no slider.
    auto* slider = dynamic_cast<Engine::UI::Slider*>(Reachable(name));
    if (IsBusy() || !slider || !slider->IsInteractable() || slider->maxValue <= slider->minValue) {
        return false;
    }
    const Engine::Rect rect = *Engine::UI::ScreenRectOf(slider->GetGameObject());
    // The range check above keeps this from dividing by zero. Value 4 on a slider from 1 to 10
    // lies at 3/9, a third of its width.
    const float fraction = (value - slider->minValue) / (slider->maxValue - slider->minValue);
    // A finger lands a little off and settles on the value.
    const Engine::Vector2 at{rect.x + rect.width * fraction, rect.y + rect.height * 0.5f};
    // The offset points towards the slider's middle, so a value at either end still lands on the
    // slider.
    const Engine::Vector2 landing{at.x + (fraction < 0.5f ? 6.0f : -6.0f), at.y + 4.0f};
    fingers_.Gesture(kFinger, landing, at, 4);
    return true;
}

} // namespace Testing::Soak

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Testing {

/// Works UI controls the way a finger does: at the screen positions the
/// layout gives them.
class UiDriver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit UiDriver(Engine::Headless::HeadlessRunner& runner) : runner_(runner) {}

    /// The screen rectangle of `object` (a failure when it is under no canvas).
    static Engine::Rect RectOf(const Engine::GameObject& object) {
        const std::optional<Engine::Rect> rect = Engine::UI::ScreenRectOf(object);
        EXPECT_TRUE(rect.has_value()) << object.Name() << " is under no canvas";
        return rect.value_or(Engine::Rect{});
    }
    static Engine::Vector2 CenterOf(const Engine::Component& control) {
        return Engine::UI::Center(RectOf(control.GetGameObject()));
    }
    /// The point `fraction` of the way across `control`, at half its height.
    static Engine::Vector2 PointAcross(const Engine::Component& control, float fraction) {
        const Engine::Rect rect = RectOf(control.GetGameObject());
        return {rect.x + rect.width * fraction, rect.y + rect.height * 0.5f};
    }

    /// The shown control of type T called `name` (active, not being destroyed), or nullptr.
    template <class T>
    static T* Shown(const Engine::World& world, const std::string& name) {
        std::vector<T*> controls;
        world.FindComponents(controls);
        for (T* control : controls) {
            const Engine::GameObject& object = control->GetGameObject();
            if (object.Name() == name && object.ActiveInHierarchy() && !object.IsDestroying()) {
                return control;
            }
        }
        return nullptr;
    }
    static Engine::UI::Button* ShownButton(const Engine::World& world, const std::string& name) {
        return Shown<Engine::UI::Button>(world, name);
    }
    static Engine::UI::Toggle* ShownToggle(const Engine::World& world, const std::string& name) {
        return Shown<Engine::UI::Toggle>(world, name);
    }

    /// Finger down for one frame, up in the next.
    void Tap(Engine::Vector2 point, int finger = 0) { runner_.Tap(point, kFrame, finger); }
    void TapOn(const Engine::Component& control, int finger = 0) { Tap(CenterOf(control), finger); }

    /// Down at `from`, moved in `steps` frames to `to`, up there.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 4, int finger = 0) {
        runner_.Touches().Press(finger, from);
        runner_.Step(kFrame);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            runner_.Touches().Move(finger, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            runner_.Step(kFrame);
        }
        runner_.Touches().Release(finger);
        runner_.Step(kFrame);
    }
    /// Drags a slider's handle from where it is to `fraction` of the way across.
    void DragAcross(const Engine::Component& slider, float fromFraction, float toFraction) {
        Drag(PointAcross(slider, fromFraction), PointAcross(slider, toFraction));
    }

private:
    Engine::Headless::HeadlessRunner& runner_;
};

} // namespace Testing

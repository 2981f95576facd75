#pragma once

#include "platform/engine/GameObject.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <vector>

namespace Testing {

/// A headless world with an event system, where the desktop stand-ins put
/// their overlays, and the taps a player makes on them.
class DesktopAdsFixture : public WorldFixture {
protected:
    DesktopAdsFixture() { Make("event system").AddComponent<Engine::UI::EventSystem>(); }

    /// The shown button of that name, or nullptr.
    Engine::UI::Button* ShownButton(const std::string& name) const { return UiDriver::ShownButton(world, name); }
    /// Whether a shown label reads `text`.
    bool Shows(const std::string& text) const {
        std::vector<Engine::UI::Text*> labels;
        world.FindComponents(labels);
        for (const Engine::UI::Text* label : labels) {
            if (label->text == text && label->GetGameObject().ActiveInHierarchy() &&
                !label->GetGameObject().IsDestroying()) {
                return true;
            }
        }
        return false;
    }
    void Tap(const std::string& button) {
        Engine::UI::Button* shown = ShownButton(button);
        ASSERT_NE(shown, nullptr) << button << " is not shown";
        UiDriver(runner).TapOn(*shown);
    }

    Services::MemoryPreferencesStore preferences;
};

} // namespace Testing

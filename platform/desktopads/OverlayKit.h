#pragma once

#include "platform/desktopads/TestAdSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Future.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/services/StringTable.h"
#include "platform/ui/Color.h"

#include <functional>
#include <string>

namespace Engine {
class GameObject;
class World;
namespace UI {
class Button;
class Text;
} // namespace UI
} // namespace Engine

namespace Services::DesktopAds {

/// The canvas order of the stand-ins' overlays: above every screen.
inline constexpr int kOverlaySortOrder = 1000;

/// A full-screen overlay of its own: a canvas above every screen, kept
/// across scene loads, with a backdrop of `backdrop` that takes every tap.
/// Its canvas turns with the screen, as the game's screens do.
Engine::GameObject& MakeOverlay(Engine::World& world, const char* name, Engine::UI::Color backdrop);

/// A UI element pinned at `anchor` of `parent`, `size` big, `position` away,
/// clear of the screen's notches.
Engine::GameObject& Element(Engine::World& world, Engine::GameObject& parent, const char* name, Engine::Vector2 anchor,
                            Engine::Vector2 size, Engine::Vector2 position = {});
/// Where `element` goes on a landscape screen instead.
void OnLandscape(Engine::GameObject& element, Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 position);

/// A label showing the localized text of `key`, `fallback` until the string
/// table is there (and for good without a key or a localization service). A "{0}"
/// in the text is replaced with the label's argument.
Engine::UI::Text& OverlayLabel(Engine::World& world, Engine::GameObject& parent, const char* name,
                               Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 position, float fontSize,
                               Engine::UI::Color color, const std::string& key, const std::string& fallback);

/// A rectangular button of `color` with a localized caption.
Engine::UI::Button& OverlayButton(Engine::World& world, Engine::GameObject& parent, const char* name,
                                  Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 position,
                                  Engine::UI::Color color, const std::string& key, const std::string& fallback,
                                  std::function<void()> onClick);

/// Puts the localized text of a key on a label.
class OverlayText final : public Engine::Component {
public:
    void Show(Engine::UI::Text& label, std::string key, std::string fallback);
    /// Replaces "{0}" in the text.
    void SetArgument(std::string argument);

private:
    Engine::Routine LoadText(Engine::Future<Services::StringTableRef> loaded);
    void Refresh();

    Engine::Ref<Engine::UI::Text> label_;
    std::string key_;
    std::string text_;
    std::string argument_;
};

} // namespace Services::DesktopAds

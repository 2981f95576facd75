/*
 * Builds the pieces the desktop overlays are made of: a canvas with a backdrop, elements placed on
 * it, labels and buttons. MakeOverlay gives the root, Element places a child by anchor, size and
 * offset, and OverlayLabel and OverlayButton build on Element. Each label's object also carries an
 * OverlayText, which shows a fallback at once and swaps in the localized text when the string
 * table arrives.
 */
#include "platform/desktopads/OverlayKit.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/Localization.h"
#include "platform/services/ScreenServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Services::DesktopAds {

using Engine::GameObject;
using Engine::Vector2;
using Engine::World;

GameObject& MakeOverlay(World& world, const char* name, Engine::UI::Color backdrop) {
    GameObject& root = world.CreateObject(name);
    auto& canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas.sortOrder = kOverlaySortOrder;
    canvas.turnsWithScreen = true;
    world.KeepAcrossLoads(root);
    GameObject& shade = world.CreateObject("Backdrop", &root.GetTransform());
    auto& rect = shade.AddComponent<Engine::UI::RectTransform>();
    // Anchors in opposite corners with no extra size stretch the backdrop over the whole canvas,
    // whatever the screen's shape.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    shade.AddComponent<Engine::UI::Image>().color = backdrop; // takes every tap: nothing beneath reacts
    return root;
}

GameObject& Element(World& world, GameObject& parent, const char* name, Vector2 anchor, Vector2 size,
                    Vector2 position) {
    GameObject& object = world.CreateObject(name, &parent.GetTransform());
    auto& rect = object.AddComponent<Engine::UI::RectTransform>();
    // Equal anchors pin the element to one point, so its size does not grow with the parent.
    // Anchor {1, 1} with position {-170, -100} lies 170 left of and 100 below the parent's top
    // right corner.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.insideSafeArea = true;
    rect.SetAnchoredPosition(position);
    return object;
}

// The landscape offset is kept as the difference from the upright position, so the upright
// position must be set first and `element` needs a RectTransform. Going from {-200, 140} to {-220,
// 120} stores {-20, -20}.
void OnLandscape(GameObject& element, Vector2 anchor, Vector2 size, Vector2 position) {
    auto* rect = element.GetComponent<Engine::UI::RectTransform>();
    const Vector2 upright = rect->AnchoredPosition();
    rect->landscape =
        Engine::UI::LandscapeRect{anchor, anchor, rect->pivot, size, {position.x - upright.x, position.y - upright.y}};
}

Engine::UI::Text& OverlayLabel(World& world, GameObject& parent, const char* name, Vector2 anchor, Vector2 size,
                               Vector2 position, float fontSize, Engine::UI::Color color, const std::string& key,
                               const std::string& fallback) {
    GameObject& object = Element(world, parent, name, anchor, size, position);
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.fontSize = fontSize;
    label.color = color;
    object.AddComponent<OverlayText>().Show(label, key, fallback);
    return label;
}

Engine::UI::Button& OverlayButton(World& world, GameObject& parent, const char* name, Vector2 anchor, Vector2 size,
                                  Vector2 position, Engine::UI::Color color, const std::string& key,
                                  const std::string& fallback, std::function<void()> onClick) {
    GameObject& object = Element(world, parent, name, anchor, size, position);
    object.AddComponent<Engine::UI::Image>().color = color;
    auto& button = object.AddComponent<Engine::UI::Button>();
    button.onClick.AttachAuthored(std::move(onClick));
    // The caption fills the button and its font follows the height: a button 140 high gets a font
    // size of 63.
    OverlayLabel(world, object, "Caption", {0.5f, 0.5f}, size, {}, size.y * 0.45f, Engine::UI::Color::White(), key,
                 fallback);
    return button;
}

// May be called again on the same label to change its text; the argument set before is kept and
// goes into the new text as well.
void OverlayText::Show(Engine::UI::Text& label, std::string key, std::string fallback) {
    label_ = label;
    key_ = std::move(key);
    text_ = std::move(fallback);
    // Draws the fallback before the table is asked for, so the label is never blank while it
    // loads.
    Refresh();
    const Engine::Ref<Localization> localization = ScreenService<Localization>(*this);
    if (!key_.empty() && localization) {
        StartRoutine(LoadText(localization->GetTable()));
    }
}

void OverlayText::SetArgument(std::string argument) {
    argument_ = std::move(argument);
    Refresh();
}

// Reads key_ only after the wait. If Show was called again meanwhile, a routine started earlier
// looks up the newer key and cannot bring the old text back. A failed load or a null table leaves
// the fallback standing.
Engine::Routine OverlayText::LoadText(Engine::Future<StringTableRef> loaded) {
    co_await loaded;
    if (loaded.IsSucceeded() && loaded.Value()) {
        // The key itself comes back only when no table has it: keep ours.
        if (std::string text = loaded.Value()->GetLocalizedString(key_); text != key_) {
            text_ = std::move(text);
        }
        Refresh();
    }
}

void OverlayText::Refresh() {
    // Before Show there is no label; an argument set that early stays in argument_ and is put in
    // by Show's own refresh.
    if (!label_) {
        return;
    }
    // Works on a copy so that text_ keeps its "{0}" for the next argument: "Reward in {0} s" gives
    // "Reward in 5 s", then "Reward in 4 s". Only the first "{0}" is replaced.
    std::string shown = text_;
    if (const std::size_t at = shown.find("{0}"); at != std::string::npos) {
        shown.replace(at, 3, argument_);
    }
    label_->text = shown;
}

} // namespace Services::DesktopAds

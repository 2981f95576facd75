#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/World.h"
#include "platform/services/Locale.h"
#include "platform/ui/Color.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::UI {
class Button;
class HoldToActivate;
class Image;
class OwnerGate;
class Slider;
class Text;
class Toggle;
} // namespace Engine::UI

namespace Game::Authoring {

/// The colours of what has no picture of its own; pictures show as drawn
/// (white).
inline constexpr Engine::UI::Color kNight = Engine::UI::Color::FromRgb(0x243B55);
inline constexpr Engine::UI::Color kBrown = Engine::UI::Color::FromRgb(0x8A4A14);
inline constexpr Engine::UI::Color kOrange = Engine::UI::Color::FromRgb(0xF28C28);
inline constexpr Engine::UI::Color kCream = Engine::UI::Color::FromRgb(0xFFF6E5);
inline constexpr Engine::UI::Color kInk = Engine::UI::Color::FromRgb(0x2D2D2D);
inline constexpr Engine::UI::Color kWhite = Engine::UI::Color::White();
inline constexpr Engine::UI::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr Engine::UI::Color kBarShade{0.0f, 0.0f, 0.0f, 0.35f};

/// How far a bar's shade along an edge of the safe area reaches on over a
/// notch to the screen's edges.
inline constexpr float kBeyondANotch = 300;

inline constexpr const char* kPanelPicture = "ui/panel.svg";
inline constexpr const char* kWidePanelPicture = "ui/panel_wide.svg";

/// The sizes every screen keeps to, in canvas units: the canvases turn with
/// the screen, so its shorter side spans at least 1080 units, and on the
/// narrowest phone (360 CSS pixels across) a unit is a third of a pixel.
/// A finger's least target there is 44 pixels, and text is read from 12.
inline constexpr float kLeastTouch = 132.0f;
inline constexpr float kLeastText = 36.0f;
/// The bottom corners that the page's full-screen button may take (the
/// browser's, outside a play: its side follows the reading direction).
inline constexpr float kPageButtonCorner = 190.0f;

/// Where an element sits in its parent (canvas units of the 1080 x 1920
/// reference layout, turned to 1920 x 1080 on a landscape screen): anchors,
/// pivot, size delta and anchored position; on a landscape screen, its
/// landscape place when it has one; and whether it keeps to the part of
/// the screen clear of notches.
struct Place {
    Place() = default;
    Place(Engine::Vector2 anchorsFrom, Engine::Vector2 anchorsTo, Engine::Vector2 pivotAt, Engine::Vector2 sizeDelta,
          Engine::Vector2 anchoredPosition)
        : anchorMin(anchorsFrom), anchorMax(anchorsTo), pivot(pivotAt), size(sizeDelta), position(anchoredPosition) {}

    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 size{100.0f, 100.0f};
    Engine::Vector2 position;
    std::optional<Engine::UI::LandscapeRect> landscape;
    bool insideSafeArea = false;
};

/// Pinned to the point `anchor` of the parent (fractions), `size` big, its
/// pivot `position` away from it.
Place At(Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 position = {},
         Engine::Vector2 pivot = {0.5f, 0.5f});
/// Stretched over the parent less the given margins.
Place Inset(float left, float right, float top, float bottom);
inline Place Fill() {
    return Inset(0, 0, 0, 0);
}
/// Stretched across the parent's width (less margins), `height` high, its
/// bottom `fromBottom` above the parent's bottom edge.
Place Row(float fromBottom, float height, float left = 0.0f, float right = 0.0f);
/// `portrait` upright, `landscape` on a landscape screen (its own anchors,
/// pivot, size and position).
Place Turning(Place portrait, const Place& landscape);
/// The place, kept to the part of the screen clear of notches and bars.
Place InSafeArea(Place place);

/// The look of a label.
struct LabelStyle {
    float size = 56.0f;
    Engine::UI::Color color = Engine::UI::Color::Black();
    Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter;
};

inline constexpr LabelStyle kTitle{80.0f, kWhite};
inline constexpr LabelStyle kPanelTitle{72.0f, kInk};
inline constexpr LabelStyle kBody{52.0f, kInk};
inline constexpr LabelStyle kCaptionOnPanel{48.0f, kInk};
inline constexpr LabelStyle kCaptionOnNight{52.0f, kWhite};

/// The fonts of the interface languages, from their rows of the languages
/// table: one asset per typeface, however many languages share it.
struct UiFonts {
    /// The font of the language the others fall back on (English).
    Engine::UI::FontAssetRef defaultFont;
    /// Every language's, by locale code, in the table's order.
    std::vector<std::pair<std::string, Engine::UI::FontAssetRef>> byLocale;

    static UiFonts Of(const std::vector<Services::Locale>& locales);
    /// The fonts of the languages the game offers: the provided
    /// localization's, else the shipped table's.
    static UiFonts Offered();
    /// The font of a locale code: defaultFont for a code without a row.
    const Engine::UI::FontAssetRef& For(std::string_view code) const;
};

/// A UI element under `parent`.
Engine::GameObject& UiObject(Engine::World& world, Engine::GameObject& parent, const char* name, const Place& place);

/// A picture (or, while its picture is missing, a rectangle of `color`).
/// `spritePath` is relative to the assets folder; empty: a plain rectangle.
Engine::UI::Image& AddImage(Engine::GameObject& object, Engine::UI::Color color, const std::string& spritePath = {},
                            bool raycastTarget = true);

/// A label showing the text of `key` from the string table; with an empty
/// key it shows `text` as it is (digits, symbols).
Engine::UI::Text& Label(Engine::World& world, Engine::GameObject& parent, const char* name, const Place& place,
                        const LabelStyle& style, const std::string& key, const std::string& text = {});

/// Where a button's caption goes beside its round icon.
enum class Caption { None, Below, Right };

/// A button of one of the round icons (`spritePath`), with the localized
/// caption `key` below or to the right of it. The whole rectangle takes
/// taps; the icon shows the pressed and disabled states.
Engine::UI::Button& IconButton(Engine::World& world, Engine::GameObject& parent, const char* name, const Place& place,
                               const std::string& spritePath, const std::string& key, Caption caption,
                               const LabelStyle& captionStyle = {});

/// A button that is only its localized text (a link, say).
Engine::UI::Button& TextButton(Engine::World& world, Engine::GameObject& parent, const char* name, const Place& place,
                               const std::string& key, const LabelStyle& style);

/// A horizontal slider of the slider pictures: the track, the fill cropped
/// at the value and, when asked, the paw handle that follows it; one with
/// a handle is a finger's height to hit, whatever its look.
Engine::UI::Slider& MakeSlider(Engine::World& world, Engine::GameObject& parent, const char* name, const Place& place,
                               bool withHandle);

/// Lets `button` take a hold (while it is required): a ring that fills
/// around its icon (or, for a text button, around the whole button), and
/// `hintKey`'s text at `hintPlace` (relative to the button) for a moment
/// after a tap; with a `gate`, the full ring asks it for an owner's answer.
/// Only the round icon (or the text button's pill) takes the finger then,
/// not its square or its caption: a paw resting beside it holds nothing.
Engine::UI::HoldToActivate& AddHold(Engine::World& world, Engine::UI::Button& button, const std::string& hintKey,
                                    const Place& hintPlace, Engine::UI::OwnerGate* gate = nullptr);

/// A clear picture at `place` under `control` that takes taps for it: what
/// a finger can hit of it reaches beyond its look.
void AddTouchArea(Engine::World& world, Engine::GameObject& control, const Place& place);
/// Widens what a finger can hit of `control` (whose own rectangle is
/// `size`) to at least kLeastTouch each way, about its middle.
void WidenForAFinger(Engine::World& world, Engine::GameObject& control, Engine::Vector2 size);

/// An on/off switch of the switch pictures (the "on" one drawn over the
/// "off" one while it is on); a finger's size to hit, whatever its look.
Engine::UI::Toggle& MakeSwitch(Engine::World& world, Engine::GameObject& parent, const char* name, const Place& place);

/// A FontSetter on `root` for every label below it, inactive ones
/// included (add it once the labels are there); on a canvas, also the
/// LayoutDirection that mirrors it for a language read from the right.
void AddFontSetter(Engine::GameObject& root, const UiFonts& fonts);

/// A screen's full-screen canvas object under `root`. Its reference layout
/// turns with the screen: a landscape screen lays the screen out on
/// 1920 x 1080 units, at the scale of the upright one.
Engine::GameObject& ScreenCanvas(Engine::World& world, Engine::GameObject& root, const char* name, int sortOrder);

/// A pop-up over its screen: a shade over the whole screen that blocks the
/// taps beneath and a panel picture in the middle of the safe area
/// (`wide`: the landscape one), `landscapeSize` big on a landscape screen
/// when that differs (then in the wide picture there). Returns the panel.
Engine::GameObject& PopUpPanel(Engine::World& world, Engine::GameObject& popUp, Engine::Vector2 size, bool wide = false,
                               std::optional<Engine::Vector2> landscapeSize = {});

/// The coin balance: a coin picture (where flying coins land) and the
/// balance, counted up through a NumberCounter. Returns the coin picture.
Engine::GameObject& AuthorBalance(Engine::World& world, Engine::GameObject& parent, const Place& place);

} // namespace Game::Authoring

/*
 * Building blocks from which the screens are laid out. A Place describes a rectangle, UiObject
 * turns it into a game object with a RectTransform, and the makers of labels, buttons, sliders,
 * switches and panels stack such objects and wire their components together. Fonts travel apart
 * from this: UiFonts holds one face per locale, and AddFontSetter hands them to the texts it finds
 * under a finished screen, so it belongs after everything else there has been authored.
 */
#include "app/Authoring/UiAuthoringTools.h"

#include "app/Authoring/AuthoringTools.h"
#include "platform/engine/Sprite.h"
#include "platform/services/LanguageTable.h"
#include "platform/services/Localization.h"
#include "platform/services/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoldToActivate.h"
#include "platform/ui/Image.h"
#include "platform/ui/OwnerGate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/CurrencyDisplay.h"
#include "ui/LayoutDirection.h"
#include "ui/LocalizedLabel.h"
#include "ui/NumberCounter.h"
#include "ui/Scripts/Fonts/FontSetter.h"

#include <algorithm>
#include <memory>

namespace Game::Authoring {

using Engine::GameObject;
using Engine::Vector2;
using Engine::World;
using namespace Engine::UI;

namespace {
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
} // namespace

// Both anchors are the same point, so `size` is the rectangle's real size and not a difference
// from its parent's.
Place At(Vector2 anchor, Vector2 size, Vector2 position, Vector2 pivot) {
    return {anchor, anchor, pivot, size, position};
}

// Stretched over the parent, so the size is what is taken away from the parent's and the position
// moves the centre. Left 40 and right 16 give a width of -56 and a shift of 12 to the right.
// Negative margins make the rectangle larger than its parent, as WidenForAFinger and the hold ring
// need.
Place Inset(float left, float right, float top, float bottom) {
    return {{0.0f, 0.0f},
            {1.0f, 1.0f},
            {0.5f, 0.5f},
            {-(left + right), -(top + bottom)},
            {(left - right) * 0.5f, (bottom - top) * 0.5f}};
}

// As wide as the parent less the margins, but with a real height; the pivot at the bottom edge
// makes `fromBottom` the gap beneath it.
Place Row(float fromBottom, float height, float left, float right) {
    return {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {-(left + right), height}, {(left - right) * 0.5f, fromBottom}};
}

// Anchors, pivot and size are kept as given, but the position as the difference from the portrait
// one: {0, 300} upright and {450, 60} on its side are stored as {450, -240}. Moving the result
// afterwards therefore moves both. The safe-area flag comes from `portrait` alone.
Place Turning(Place portrait, const Place& landscape) {
    portrait.landscape =
        LandscapeRect{landscape.anchorMin,
                      landscape.anchorMax,
                      landscape.pivot,
                      landscape.size,
                      {landscape.position.x - portrait.position.x, landscape.position.y - portrait.position.y}};
    return portrait;
}

Place InSafeArea(Place place) {
    place.insideSafeArea = true;
    return place;
}

// Locales with the same family, file and face index share one asset. AddFontSetter relies on that
// when it compares fonts by pointer.
UiFonts UiFonts::Of(const std::vector<Services::Locale>& locales) {
    UiFonts fonts;
    for (const Services::Locale& locale : locales) {
        const Services::LocaleFont& face = locale.font;
        const auto same = std::find_if(fonts.byLocale.begin(), fonts.byLocale.end(), [&face](const auto& made) {
            const FontAsset& font = *made.second;
            return font.family == face.family && font.file == face.file && font.faceIndex == face.faceIndex;
        });
        FontAssetRef font =
            same != fonts.byLocale.end()
                ? same->second
                : std::make_shared<const FontAsset>(FontAsset{face.family, face.family, face.file, face.faceIndex});
        fonts.byLocale.emplace_back(locale.code, std::move(font));
    }
    // If the fallback language is not among the locales, For returns the default itself, which is
    // still empty here and stays so.
    fonts.defaultFont = fonts.For(Services::Localization::kFallbackLanguage);
    return fonts;
}

// Without a registered Localization service the shipped locales stand in for the available ones.
UiFonts UiFonts::Offered() {
    const auto* localization = Services::Platform::Find<Services::Localization>();
    return Of(localization ? localization->AvailableLocales() : Services::ShippedLocales());
}

// Matches the code exactly, with no step from a regional code to its language; the first of two
// equal codes wins. The reference points into this object, so it must not outlive it.
const FontAssetRef& UiFonts::For(std::string_view code) const {
    for (const auto& [own, font] : byLocale) {
        if (own == code) {
            return font;
        }
    }
    return defaultFont;
}

// The one place where a Place reaches the RectTransform: a field added to Place has no effect
// until it is copied here.
GameObject& UiObject(World& world, GameObject& parent, const char* name, const Place& place) {
    GameObject& object = world.CreateObject(name, &parent.GetTransform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.sizeDelta = place.size;
    rect.landscape = place.landscape;
    rect.insideSafeArea = place.insideSafeArea;
    rect.SetAnchoredPosition(place.position);
    return object;
}

void AddTouchArea(World& world, GameObject& control, const Place& place) {
    AddImage(UiObject(world, control, "Touch Area", place), kClear);
}

// Looks only at the `size` passed in, so that has to be the control's real size. A control 40
// short of kLeastTouch in width gets 20 more on either side, and one that is large enough gets no
// extra object.
void WidenForAFinger(World& world, GameObject& control, Vector2 size) {
    const float across = std::max(0.0f, kLeastTouch - size.x) * 0.5f;
    const float up = std::max(0.0f, kLeastTouch - size.y) * 0.5f;
    if (across > 0.0f || up > 0.0f) {
        AddTouchArea(world, control, Inset(-across, -across, -up, -up));
    }
}

Image& AddImage(GameObject& object, Color color, const std::string& spritePath, bool raycastTarget) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = raycastTarget;
    // An empty path leaves a plain rectangle of `color`, which is how shades and touch areas are
    // made.
    if (!spritePath.empty()) {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = object.Name();
        sprite->path = spritePath;
        image.sprite = std::move(sprite);
    }
    return image;
}

Text& Label(World& world, GameObject& parent, const char* name, const Place& place, const LabelStyle& style,
            const std::string& key, const std::string& text) {
    GameObject& object = UiObject(world, parent, name, place);
    auto& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = style.size;
    label.color = style.color;
    label.alignment = style.alignment;
    // With an empty key nothing localizes the label and `text` stays as given, which suits text
    // that other code sets, such as the balance.
    if (!key.empty()) {
        auto& localized = object.AddComponent<UI::LocalizedLabel>();
        localized.key = key;
        localized.label = label;
    }
    return label;
}

namespace {
constexpr float kCaptionHeight = 64.0f;
} // namespace

// Icon and caption are worked out from `place.size`, so the Place needs a real size, as At gives;
// the negative size of an Inset would not do. For a Turning place the portrait size serves both
// ways round.
Button& IconButton(World& world, GameObject& parent, const char* name, const Place& place,
                   const std::string& spritePath, const std::string& key, Caption caption,
                   const LabelStyle& captionStyle) {
    GameObject& object = UiObject(world, parent, name, place);
    AddImage(object, kClear); // the whole rectangle takes taps
    auto& button = object.AddComponent<Button>();
    const Vector2 size = place.size;
    Place icon = At({0.5f, 0.5f}, size);
    Place label;
    switch (caption) {
    case Caption::None:
        break;
    case Caption::Below: {
        // The icon is the largest square that fits above the caption strip: a 260 x 200 button
        // leaves 136 in height, so it is 136 wide and high.
        const float side = std::min(size.x, size.y - kCaptionHeight);
        icon = At({0.5f, 1.0f}, {side, side}, {}, {0.5f, 1.0f});
        label = Row(0, kCaptionHeight);
        break;
    }
    case Caption::Right:
        icon = At({0.0f, 0.5f}, {size.y, size.y}, {}, {0.0f, 0.5f});
        // The caption begins 16 past the square icon, which is as wide as the row is high.
        label = Inset(size.y + 16, 0, 0, 0);
        break;
    }
    // The target graphic sits on a child here, and on the button's own object in TextButton;
    // AddHold tells the two kinds apart by that.
    button.targetGraphic = AddImage(UiObject(world, object, "Icon", icon), Color::White(), spritePath, false);
    if (caption != Caption::None) {
        LabelStyle style = captionStyle;
        // Overrides the alignment in `captionStyle`, so that a caption beside its icon starts next
        // to it.
        style.alignment = caption == Caption::Right ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
        Label(world, object, "Caption", label, style, key);
    }
    return button;
}

Button& TextButton(World& world, GameObject& parent, const char* name, const Place& place, const std::string& key,
                   const LabelStyle& style) {
    GameObject& object = UiObject(world, parent, name, place);
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = AddImage(object, kClear);
    Label(world, object, "Label", Fill(), style, key);
    return button;
}

// Without a handle the slider gets neither a target graphic nor a widened touch area. The handle
// is half as high again as the track: 60 for a track of 40.
Slider& MakeSlider(World& world, GameObject& parent, const char* name, const Place& place, bool withHandle) {
    GameObject& object = UiObject(world, parent, name, place);
    AddImage(object, Color::White(), "ui/slider_track.svg");
    auto& slider = object.AddComponent<Slider>();
    slider.fillImage = AddImage(UiObject(world, object, "Fill", Fill()), Color::White(), "ui/slider_fill.svg", false);
    if (withHandle) {
        const float side = place.size.y * 1.5f;
        GameObject& handle = UiObject(world, object, "Handle", At({0.0f, 0.5f}, {side, side}));
        slider.targetGraphic = AddImage(handle, Color::White(), "ui/slider_handle.svg");
        slider.handleRect = *handle.GetComponent<RectTransform>();
        WidenForAFinger(world, object, place.size);
    }
    return slider;
}

HoldToActivate& AddHold(World& world, Button& button, const std::string& hintKey, const Place& hintPlace,
                        OwnerGate* gate) {
    GameObject& object = button.GetGameObject();
    Graphic* icon = button.targetGraphic.Get();
    // True for an IconButton, whose picture is a child. For a TextButton the graphic is the
    // button's own image, and the ring goes round the whole button.
    const bool hasIcon = icon && &icon->GetGameObject() != &object;
    GameObject& around = hasIcon ? icon->GetGameObject() : object;
    // A little beyond the icon's rim; a text button gets a pill round it all.
    const float margin = hasIcon ? around.GetComponent<RectTransform>()->sizeDelta.x * 0.14f : 18.0f;
    GameObject& ringObject = UiObject(world, around, "Hold Ring", Inset(-margin, -margin, -margin, -margin));
    Image& ring = AddImage(ringObject, Color::White(), hasIcon ? "ui/hold_ring.svg" : "ui/hold_ring_wide.svg", false);
    ring.type = Image::Type::Radial;
    ring.fillAmount = 0.0f;
    ringObject.SetActive(false);

    GameObject& hint = UiObject(world, object, "Hold Hint", hintPlace);
    AddImage(hint, {0.0f, 0.0f, 0.0f, 0.7f}, {}, false);
    Label(world, hint, "Label", Inset(12, 12, 4, 4), {40.0f, Color::FromRgb(0xFFF6E5)}, hintKey);
    hint.SetActive(false);

    // The hint and the caption take no finger either.
    for (Graphic* graphic : object.GetComponentsInChildren<Graphic>(true)) {
        graphic->raycastTarget = graphic == icon;
    }
    if (icon) {
        icon->roundHitArea = true;
    }

    auto& hold = object.AddComponent<HoldToActivate>();
    hold.ring = ring;
    hold.hint = hint;
    // With no gate given, the hold's gate is left unset.
    if (gate) {
        hold.gate = *gate;
    }
    return hold;
}

Toggle& MakeSwitch(World& world, GameObject& parent, const char* name, const Place& place) {
    GameObject& object = UiObject(world, parent, name, place);
    auto& toggle = object.AddComponent<Toggle>();
    // The off picture stays as the base and takes the taps; the on picture lies over it as the
    // toggle's graphic and lets them through.
    Image& off = AddImage(object, Color::White(), "ui/switch_off.svg");
    toggle.targetGraphic = off;
    GameObject& on = UiObject(world, object, "On", Fill());
    Image& onPicture = AddImage(on, Color::White(), "ui/switch_on.svg", false);
    // Read from the right, on is the knob at the left.
    off.mirrorsInRightToLeft = onPicture.mirrorsInRightToLeft = true;
    toggle.graphic = on;
    WidenForAFinger(world, object, place.size);
    return toggle;
}

void AddFontSetter(GameObject& root, const UiFonts& fonts) {
    auto& setter = root.AddComponent<Scripts::Fonts::FontSetter>();
    // Only the texts that exist now are collected, hidden ones included; a label added later is
    // not in the setter's list.
    for (Text* text : root.GetComponentsInChildren<Text>(true)) {
        setter.texts.emplace_back(*text);
    }
    setter.defaultFont = fonts.defaultFont;
    const auto& named = Scripts::Fonts::FontSetter::NamedFonts();
    // A named field whose locale is not offered gets the default font, through For.
    for (const auto& field : named) {
        setter.*field.font = fonts.For(field.code);
    }
    for (const auto& [code, font] : fonts.byLocale) {
        const bool servedByName = std::any_of(named.begin(), named.end(), [&code = code](const auto& field) {
            return code == field.code || (field.alsoFor && code == field.alsoFor);
        });
        // Left out are locales a named field already serves and those whose font is the default
        // anyway. The second test compares pointers, and holds for an equal face only because
        // UiFonts::Of shares its assets.
        if (!servedByName && font != fonts.defaultFont) {
            setter.moreFonts.push_back({code, font});
        }
    }
    // Only a root that is itself a canvas gets the layout direction.
    if (root.GetComponent<Canvas>()) {
        root.AddComponent<UI::LayoutDirection>();
    }
}

GameObject& ScreenCanvas(World& world, GameObject& root, const char* name, int sortOrder) {
    GameObject& object = Child(world, root, name);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.turnsWithScreen = true;
    return object;
}

// The shade goes on `popUp` itself, so it covers whatever area that object has, while the panel
// keeps inside the safe area. Content belongs on the returned panel, but hiding the pop-up means
// switching off `popUp`, or the shade would remain.
GameObject& PopUpPanel(World& world, GameObject& popUp, Vector2 size, bool wide, std::optional<Vector2> landscapeSize) {
    AddImage(popUp, kShade);
    Place place = At({0.5f, 0.5f}, size);
    if (landscapeSize) {
        place = Turning(place, At({0.5f, 0.5f}, *landscapeSize));
    }
    GameObject& panel = UiObject(world, popUp, "Panel", InSafeArea(place));
    Image& picture = AddImage(panel, kWhite, wide ? kWidePanelPicture : kPanelPicture);
    // A panel that turns swaps to the wide picture on its side; one that is wide already keeps the
    // same picture both ways.
    if (landscapeSize && !wide) {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = "Panel";
        sprite->path = kWidePanelPicture;
        picture.landscapeSprite = std::move(sprite);
    }
    return panel;
}

// Returns the coin, not the balance object. `place` needs a real height, since the coin and the
// lettering are scaled from it.
GameObject& AuthorBalance(World& world, GameObject& parent, const Place& place) {
    GameObject& balance = UiObject(world, parent, "Balance", place);
    AddImage(balance, kBarShade, {}, false);
    // Leaves 8 above and below the coin. At a height of 96 the coin is 80 and starts at 12, so the
    // text, inset by 104, begins 12 past it.
    const float side = place.size.y - 16;
    GameObject& coin = UiObject(world, balance, "Balance Coin", At({0.0f, 0.5f}, {side, side}, {12, 0}, {0.0f, 0.5f}));
    AddImage(coin, kWhite, "ui/coin.svg", false);
    Text& amount = Label(world, balance, "Balance Text", Inset(side + 24, 16, 0, 0),
                         {place.size.y * 0.6f, kWhite, TextAnchor::MiddleRight}, {}, "0");
    // Keeps a long amount on one line.
    amount.wrap = false;
    GameObject& amountObject = amount.GetGameObject();
    auto& counter = amountObject.AddComponent<NumberCounter>();
    auto& display = amountObject.AddComponent<UI::CurrencyDisplay>();
    display.currencyAmountText = amount;
    display.counter = counter;
    return coin;
}

} // namespace Game::Authoring

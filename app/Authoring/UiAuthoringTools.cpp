#include "app/Authoring/UiAuthoringTools.h"

#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedLabel.h"
#include "ui/Scripts/Fonts/FontSetter.h"

#include <memory>

namespace Game::Authoring {

using Engine::GameObject;
using Engine::Vector2;
using Engine::World;
using namespace Engine::UI;

Place At(Vector2 anchor, Vector2 size, Vector2 position, Vector2 pivot) { return {anchor, anchor, pivot, size, position}; }

Place Inset(float left, float right, float top, float bottom) {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-(left + right), -(top + bottom)},
            {(left - right) * 0.5f, (bottom - top) * 0.5f}};
}

Place Row(float fromBottom, float height, float left, float right) {
    return {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {-(left + right), height}, {(left - right) * 0.5f, fromBottom}};
}

namespace {

FontAssetRef Font(const char* family, const char* file, int face) {
    return std::make_shared<const FontAsset>(FontAsset{family, family, file, face});
}

} // namespace

UiFonts UiFonts::Noto() {
    return {Font("Noto Sans", "NotoSans-Regular.ttf", 0),
            Font("Noto Sans Arabic", "NotoSansArabic-Regular.ttf", 0),
            Font("Noto Sans Thai", "NotoSansThai-Regular.ttf", 0),
            Font("Noto Sans Devanagari", "NotoSansDevanagari-Regular.ttf", 0),
            Font("Noto Sans CJK JP", "NotoSansCJK-Regular.ttc", 0),
            Font("Noto Sans CJK KR", "NotoSansCJK-Regular.ttc", 1),
            Font("Noto Sans CJK SC", "NotoSansCJK-Regular.ttc", 2)};
}

GameObject& UiObject(World& world, GameObject& parent, const char* name, const Place& place) {
    GameObject& object = world.CreateObject(name, &parent.GetTransform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.sizeDelta = place.size;
    rect.SetAnchoredPosition(place.position);
    return object;
}

Image& AddImage(GameObject& object, Color color, const std::string& spritePath, bool raycastTarget) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = raycastTarget;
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
    if (!key.empty()) {
        auto& localized = object.AddComponent<UI::LocalizedLabel>();
        localized.key = key;
        localized.label = label;
    }
    return label;
}

Button& MakeButton(World& world, GameObject& parent, const char* name, const Place& place, Color color,
                   const std::string& spritePath, const std::string& key, const LabelStyle& labelStyle,
                   const std::string& text) {
    GameObject& object = UiObject(world, parent, name, place);
    Image& picture = AddImage(object, color, spritePath);
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = picture;
    if (!key.empty() || !text.empty()) {
        Label(world, object, "Label", Inset(16, 16, 8, 8), labelStyle, key, text);
    }
    return button;
}

Slider& MakeSlider(World& world, GameObject& parent, const char* name, const Place& place, Color track, Color fill,
                   bool withHandle) {
    GameObject& object = UiObject(world, parent, name, place);
    AddImage(object, track, "ui/slider_track.svg");
    auto& slider = object.AddComponent<Slider>();

    GameObject& fillArea = UiObject(world, object, "Fill Area", Inset(6, 6, 6, 6));
    GameObject& fillObject = UiObject(world, fillArea, "Fill", Inset(0, 0, 0, 0));
    AddImage(fillObject, fill, "ui/slider_fill.svg", false);
    slider.fillRect = *fillObject.GetComponent<RectTransform>();

    if (withHandle) {
        GameObject& slideArea = UiObject(world, object, "Handle Slide Area", Fill());
        const float height = place.size.y * 1.4f;
        GameObject& handle = UiObject(world, slideArea, "Handle", At({0.0f, 0.5f}, {height * 0.6f, height}));
        slider.targetGraphic = AddImage(handle, Color::White(), "ui/slider_handle.svg");
        slider.handleRect = *handle.GetComponent<RectTransform>();
    }
    return slider;
}

void AddFontSetter(GameObject& root, const UiFonts& fonts) {
    auto& setter = root.AddComponent<Scripts::Fonts::FontSetter>();
    for (Text* text : root.GetComponentsInChildren<Text>(true)) {
        setter.texts.emplace_back(*text);
    }
    setter.defaultFont = fonts.defaultFont;
    setter.arFont = fonts.arabic;
    setter.thFont = fonts.thai;
    setter.hindiFont = fonts.devanagari;
    setter.japaneseFont = fonts.japanese;
    setter.krFont = fonts.korean;
    setter.zhHansFont = fonts.chinese;
}

} // namespace Game::Authoring

/*
 * Keeps a UTF-8 string that is edited only at its end, and shows it through two linked labels.
 * Typing and deleting build a new string and pass it to SetText, which applies the limit, stores
 * it, updates the labels and raises the event. Focus gates typing, deleting and ending the edit,
 * but not SetText.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace Engine::UI {
namespace {

bool IsContinuationByte(char byte) {
    // UTF-8 continuation bytes have the top bits 10: é is C3 A9, and only C3 counts as a
    // character.
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

int CodePointCount(const std::string& text) {
    int count = 0;
    for (const char byte : text) {
        count += IsContinuationByte(byte) ? 0 : 1;
    }
    return count;
}

// Keeps the first `limit` code points.
void CutToCodePoints(std::string& text, int limit) {
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cuts before the first byte of the character over the limit: "aéb" with limit 2 is cut at
        // byte 3, leaving "aé" whole.
        if (!IsContinuationByte(text[i]) && ++seen > limit) {
            text.resize(i);
            return;
        }
    }
}

} // namespace

void InputField::SetText(std::string text) {
    if (characterLimit > 0 && CodePointCount(text) > characterLimit) {
        CutToCodePoints(text, characterLimit);
    }
    // Compared after the cut, so typing into a full field raises no event.
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::Focus() {
    if (IsInteractable()) {
        focused_ = true;
    }
}

void InputField::EndEdit() {
    if (!focused_) {
        return;
    }
    // Cleared first, so a listener that calls EndEdit again does not raise the event twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Type(std::string_view typed) {
    if (focused_ && IsInteractable()) {
        SetText(text_ + std::string(typed));
    }
}

void InputField::Backspace() {
    if (!focused_ || !IsInteractable() || text_.empty()) {
        return;
    }
    std::string shorter = text_;
    std::size_t end = shorter.size() - 1;
    // Steps back to the character's first byte, so that all its bytes go together.
    while (end > 0 && IsContinuationByte(shorter[end])) {
        --end;
    }
    shorter.resize(end);
    SetText(std::move(shorter));
}

void InputField::OnEnabled() {
    ShowText();
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    // Focus is dropped without raising onEndEdit.
    focused_ = false;
}

void InputField::OnPointerUp(Vector2, bool overThis) {
    if (overThis) {
        Focus();
    }
}

void InputField::ShowText() {
    if (UI::Text* shown = textComponent.Get()) {
        shown->text = text_;
    }
    if (UI::Text* hint = placeholder.Get()) {
        hint->GetGameObject().SetActive(text_.empty());
    }
}

} // namespace Engine::UI

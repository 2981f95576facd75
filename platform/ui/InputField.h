#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <string_view>

namespace Engine::UI {

class Text;

/// A one-line text entry. A tap focuses it; while focused the event system
/// hands it typed text (from the backend) and the Backspace and Return keys;
/// Return, or a tap elsewhere, ends the edit.
class InputField final : public Selectable {
public:
    // Authored.
    /// Shows the text.
    Ref<Text> textComponent;
    /// Shown instead while the text is empty.
    Ref<Text> placeholder;
    /// Most characters (code points) the text may hold; 0 = no limit.
    int characterLimit = 0;

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    /// Sets the text (cut to the limit) and raises onValueChanged if it changed.
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }

    void Focus();
    /// Ends the edit: unfocuses and raises onEndEdit.
    void EndEdit();
    /// Appends typed text (UTF-8) while focused.
    void Type(std::string_view typed);
    /// Removes the last character while focused.
    void Backspace();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPointerUp(Vector2, bool overThis) override;

private:
    void ShowText();

    std::string text_;
    bool focused_ = false;
};

} // namespace Engine::UI

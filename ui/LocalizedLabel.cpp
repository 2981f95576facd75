/*
 * Loads the text of a key in a routine, keeps it in text_ and writes it to the label with the
 * argument put in, so that a new argument redraws from the kept text without another lookup.
 */
#include "ui/LocalizedLabel.h"

#include "platform/engine/GameObject.h"

namespace Game::UI {

void LocalizedLabel::OnEnabled() {
    if (!label) {
        label = GetGameObject().GetComponent<Engine::UI::Text>();
    }
    if (label && !key.empty()) {
        StartRoutine(ShowText());
    }
}

void LocalizedLabel::SetKey(std::string newKey) {
    key = std::move(newKey);
    // Without this, SetArgument could redraw the old key's text while the new one loads.
    text_.reset();
    if (IsEnabled()) {
        OnEnabled();
    }
}

void LocalizedLabel::SetArgument(std::string value) {
    if (value != argument_) {
        argument_ = std::move(value);
        Show();
    }
}

Engine::Routine LocalizedLabel::ShowText() {
    const Engine::Future<Services::StringTableRef> loaded = table.GetTable(*this);
    co_await loaded;
    if (loaded.IsSucceeded()) {
        text_ = loaded.Value()->GetLocalizedString(key);
        Show();
    }
}

void LocalizedLabel::Show() {
    if (!label || !text_) {
        return;
    }
    std::string shown = *text_;
    if (const std::size_t at = shown.find("{0}"); at != std::string::npos) {
        shown.replace(at, 3, argument_);
    }
    label->text = std::move(shown);
}

} // namespace Game::UI

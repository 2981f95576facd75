/*
 * Waits for the string table in a routine and then writes the text; a failed load or an empty key
 * leaves the label as it is.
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
    if (IsEnabled()) {
        OnEnabled();
    }
}

Engine::Routine LocalizedLabel::ShowText() {
    const Engine::Future<Services::StringTableRef> loaded = table.GetTable(*this);
    co_await loaded;
    if (loaded.IsSucceeded() && label) {
        // The key is read after the wait, so a routine begun before SetKey still writes the newest
        // key.
        label->text = loaded.Value()->GetLocalizedString(key);
    }
}

} // namespace Game::UI

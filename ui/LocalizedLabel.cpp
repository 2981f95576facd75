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

void LocalizedLabel::SetKey(std::string newKey, std::string newArgument) {
    key = std::move(newKey);
    argument = std::move(newArgument);
    if (IsEnabled()) {
        OnEnabled();
    }
}

Engine::Routine LocalizedLabel::ShowText() {
    const Engine::Future<Services::StringTableRef> loaded = table.GetTable(*this);
    co_await loaded;
    if (loaded.IsSucceeded() && label) {
        std::string text = loaded.Value()->GetLocalizedString(key);
        if (const std::size_t at = text.find("{0}"); at != std::string::npos) {
            text.replace(at, 3, argument);
        }
        label->text = std::move(text);
    }
}

} // namespace Game::UI

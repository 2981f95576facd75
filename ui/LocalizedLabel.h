#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/services/LocalizedStringTable.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace Game::UI {

/// Shows the text of `key` from the localized string table in `label`,
/// each time it is enabled (as soon as the table is there); until then the
/// label keeps its authored text. A text with a place for a value ("{0}",
/// a countdown's seconds, a saved file's place) shows the argument there.
class LocalizedLabel final : public Engine::Component {
public:
    // Authored.
    std::string key;
    /// Unset: the label on this component's own object.
    Engine::Ref<Engine::UI::Text> label;
    Services::LocalizedStringTable table;

    /// Shows the text of another key from now on (at once when enabled).
    void SetKey(std::string newKey);
    /// What the text shows in place of "{0}" from now on.
    void SetArgument(std::string value);

protected:
    void OnEnabled() override;

private:
    Engine::Routine ShowText();
    void Show();

    std::string argument_;
    /// The key's text, once the table gave it.
    std::optional<std::string> text_;
};

} // namespace Game::UI

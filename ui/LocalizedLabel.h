#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/services/LocalizedStringTable.h"
#include "platform/ui/Text.h"

#include <string>

namespace Game::UI {

/// Shows the text of `key` from the localized string table in `label`,
/// each time it is enabled (as soon as the table is there); until then the
/// label keeps its authored text.
class LocalizedLabel final : public Engine::Component {
public:
    // Authored.
    std::string key;
    /// Unset: the label on this component's own object.
    Engine::Ref<Engine::UI::Text> label;
    Services::LocalizedStringTable table;
    /// Put in place of "{0}" in the text (a file's name, say).
    std::string argument;

    /// Shows the text of another key from now on (at once when enabled),
    /// with `newArgument` in place of its "{0}".
    void SetKey(std::string newKey, std::string newArgument = {});

protected:
    void OnEnabled() override;

private:
    Engine::Routine ShowText();
};

} // namespace Game::UI

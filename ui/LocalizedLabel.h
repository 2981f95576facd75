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

    /// Shows the text of another key from now on (at once when enabled).
    void SetKey(std::string newKey);

protected:
    void OnEnabled() override;

private:
    Engine::Routine ShowText();
};

} // namespace Game::UI

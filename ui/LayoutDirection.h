#pragma once

#include "platform/engine/Component.h"

namespace Game::UI {

/// Lays its canvas out right to left when the interface language is read
/// from the right (its row of the languages table says so: Arabic): rows
/// of label and value, pairs of buttons and grids then start on the right,
/// as that reader expects. Set each time it is enabled, like the fonts.
class LayoutDirection final : public Engine::Component {
protected:
    void OnEnabled() override;
};

} // namespace Game::UI

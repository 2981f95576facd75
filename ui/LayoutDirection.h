#pragma once

#include "platform/engine/Component.h"

#include <string_view>

namespace Game::UI {

/// Lays its canvas out right to left when the interface language is read
/// from the right (Arabic): rows of label and value, pairs of buttons and
/// grids then start on the right, as that reader expects. Set each time it
/// is enabled, like the fonts.
class LayoutDirection final : public Engine::Component {
public:
    /// Whether a locale code names a language read from the right.
    static bool IsRightToLeft(std::string_view localeCode);

protected:
    void OnEnabled() override;
};

} // namespace Game::UI

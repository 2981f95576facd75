#pragma once

#include "platform/engine/Component.h"

namespace Game::UI::PopUps {

/// Base of every pop-up: shown while its scene object is active. Pop-ups
/// are not screens; the screen that owns one shows it with Init.
class PopUp : public Engine::Component {
public:
    /// Shows the pop-up and attaches its buttons.
    virtual void Init() = 0;

protected:
    /// The pop-up's confirming action.
    virtual void Submit() = 0;
};

} // namespace Game::UI::PopUps

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Game::UI::Menu {

class MenuManager;

/// Base of every screen. A screen is open while its scene object is active;
/// the screen manager opens and closes screens through these two virtuals,
/// and hands itself to the screens it lists as it is made.
class Menu : public Engine::Component {
public:
    /// Activates the screen's own object.
    virtual void Open();
    /// Deactivates the screen's own object; safe on a closed screen and on
    /// one whose object is being torn down.
    virtual void Close();

    /// The manager that lists this screen.
    MenuManager* MyMenuManager() const { return myMenuManager.Get(); }

private:
    friend class MenuManager;

    Engine::Ref<MenuManager> myMenuManager;
};

} // namespace Game::UI::Menu

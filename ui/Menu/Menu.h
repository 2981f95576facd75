#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

namespace Game::UI::Menu {

class MenuManager;

/// Base of every screen. A screen is open while its scene object is active;
/// the screen manager opens and closes screens through these two virtuals.
class Menu : public Engine::Component {
public:
    // Authored: the screen's visual panel (only the splash uses it).
    Engine::Ref<Engine::GameObject> menuPanel;

    /// Activates the screen's own object.
    virtual void Open();
    /// Deactivates the screen's own object; safe on a closed screen and on
    /// one whose object is being torn down.
    virtual void Close();

    MenuManager* MyMenuManager() const { return myMenuManager.Get(); }

protected:
    void Inject(const Engine::Container& container) override;

private:
    void Construct(Engine::Ref<MenuManager> menuManager);

    Engine::Ref<MenuManager> myMenuManager;
};

} // namespace Game::UI::Menu

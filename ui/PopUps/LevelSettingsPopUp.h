#pragma once

#include "gameplay/Data/GameLevelData.h"
#include "gameplay/Data/StartLevelSettings.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/LocalizedLabel.h"
#include "ui/PopUps/LevelChoice.h"
#include "ui/PopUps/LevelSettingsSlidersValues.h"
#include "ui/PopUps/PopUp.h"

#include <string>

namespace Game::UI::PopUps {

/// Before a play: how many targets, how fast, how long, and whether they
/// are lively prey. Confirming turns the slider positions and the switch
/// into a StartLevelSettings for whoever listens. The sliders and the
/// switch keep their places between showings.
///
/// Shown for a level (InitFor), it names the level in its title and
/// remembers each level's last confirmed choice in the preferences, under
/// "levelSettings_" and the level's name key, across restarts: a level
/// shows its own last choice, or the authored first positions.
class LevelSettingsPopUp final : public PopUp {
public:
    // Authored.
    Engine::Ref<LevelSettingsSlidersValues> settingsSlidersValues;
    /// Its value is the number of targets.
    Engine::Ref<Engine::UI::Slider> amountOfCatchablesSlider;
    /// Step numbers into the speed and duration tables.
    Engine::Ref<Engine::UI::Slider> speedSlider;
    Engine::Ref<Engine::UI::Slider> playDurationSider;
    /// "Lively prey": the catchables freeze, dart, hide and flee; none: always on.
    Engine::Ref<Engine::UI::Toggle> livelyPreySwitch;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::Button> submitButton;
    /// Shows the name of the level it is shown for.
    Engine::Ref<LocalizedLabel> levelTitle;

    /// Raised on confirmation, before OnClosed; the sender is the pop-up.
    Engine::Event<LevelSettingsPopUp&, const Mechanics::Data::StartLevelSettings&> OnSubmit;
    /// Raised whenever the pop-up closes, confirmed or not.
    Engine::Event<> OnClosed;

    void Init() override;
    /// Init for one level: its name in the title, its last choice on the sliders.
    void InitFor(const Mechanics::Data::GameLevelData& level);

    /// The preferences key of a level's last choice.
    static std::string ChoiceKey(const std::string& levelName) { return "levelSettings_" + levelName; }

protected:
    void Submit() override;

protected:
    void OnCreated() override;

private:
    void Close();
    LevelChoice Current() const;
    void Show(const LevelChoice& choice);
    LevelChoice Remembered(const std::string& levelName) const;

    LevelChoice authored{};
    std::string levelShown;
};

} // namespace Game::UI::PopUps

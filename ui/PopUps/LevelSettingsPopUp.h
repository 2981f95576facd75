#pragma once

#include "gameplay/Data/StartLevelSettings.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "ui/PopUps/LevelSettingsSlidersValues.h"
#include "ui/PopUps/PopUp.h"

namespace Game::UI::PopUps {

/// Before a play: how many targets, how fast, how long. Confirming turns
/// the slider positions into a StartLevelSettings for whoever listens. The
/// sliders keep their positions between showings.
class LevelSettingsPopUp final : public PopUp {
public:
    // Authored.
    Engine::Ref<LevelSettingsSlidersValues> settingsSlidersValues;
    /// Its value is the number of targets.
    Engine::Ref<Engine::UI::Slider> amountOfCatchablesSlider;
    /// Step numbers into the speed and duration tables.
    Engine::Ref<Engine::UI::Slider> speedSlider;
    Engine::Ref<Engine::UI::Slider> playDurationSider;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::Button> submitButton;

    /// Raised on confirmation, before OnClosed; the sender is the pop-up.
    Engine::Event<LevelSettingsPopUp&, const Mechanics::Data::StartLevelSettings&> OnSubmit;
    /// Raised whenever the pop-up closes, confirmed or not.
    Engine::Event<> OnClosed;

    void Init() override;

protected:
    void Submit() override;

private:
    void Close();
};

} // namespace Game::UI::PopUps

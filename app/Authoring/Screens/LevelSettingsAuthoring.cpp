#include "app/Authoring/Screens/LevelSettingsAuthoring.h"

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/LocalizedLabel.h"
#include "ui/PopUps/LevelSettingsPopUp.h"
#include "ui/PopUps/LevelSettingsSlidersValues.h"
#include "ui/PopUps/LevelSettingsValueLabel.h"
#include "ui/PopUps/PauseLengthSlider.h"
#include "ui/PopUps/SettingSwitch.h"
#include "ui/PopUps/VolumeSlider.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace Game::Authoring {

using Engine::GameObject;
using Engine::World;
using Engine::UI::Color;
using Engine::UI::TextAnchor;
using namespace UI::PopUps;

LevelSettingsPopUp& AuthorLevelSettings(World& world, GameObject& screen, const SoundCatalogue& sounds) {
    GameObject& popUpObject = UiObject(world, screen, "Level Settings Pop-Up", Fill());
    // Upright, one column; on a landscape screen the level's sliders on the
    // left, the owner's switches, volume and the buttons on the right.
    GameObject& panel = PopUpPanel(world, popUpObject, {880, 1560}, false, Engine::Vector2{1720, 960});
    // The panel picture's border is about 50 units wide: everything stays
    // inside it. The level's name is the title, under "Before you play";
    // on a landscape screen both head the right column.
    constexpr float kLeftColumn = -420;
    constexpr float kRightColumn = 440;
    const auto heading = [](Engine::Vector2 size, float fromTop) {
        return Turning(At({0.5f, 1.0f}, size, {0, fromTop}, {0.5f, 1.0f}),
                       At({0.5f, 1.0f}, {680, size.y}, {kRightColumn, fromTop}, {0.5f, 1.0f}));
    };
    Label(world, panel, "Title", heading({720, 64}, -62), {44.0f, kInk}, "settings_title");
    Engine::UI::Text& levelName = Label(world, panel, "Level Name", heading({720, 100}, -118), kPanelTitle, {});
    auto& levelTitle = levelName.GetGameObject().AddComponent<UI::LocalizedLabel>();
    levelTitle.label = levelName;

    auto& values = popUpObject.AddComponent<LevelSettingsSlidersValues>();
    values.speedValues = {0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
    // Up to a quarter of an hour, then (the last step) endless.
    values.durationValues = {30.0f, 60.0f, 120.0f, 300.0f, 600.0f, 900.0f, 0.0f};
    const auto lastStep = [](const std::vector<float>& table) { return static_cast<float>(table.size() - 1); };

    auto& popUp = popUpObject.AddComponent<LevelSettingsPopUp>();
    popUp.settingsSlidersValues = values;
    popUp.levelTitle = levelTitle;

    // A row: the caption and the value above the slider, `y` from the
    // panel's middle upright and `landscape` the row's middle on its side.
    struct SliderRow {
        Engine::UI::Slider& slider;
        Engine::UI::Text& value;
    };
    const auto sliderRow = [&](const std::string& name, const char* captionKey, float y, Engine::Vector2 landscape,
                               float maxValue) {
        const auto inRow = [y, landscape](Engine::Vector2 size, Engine::Vector2 fromMiddle) {
            return Turning(At({0.5f, 0.5f}, size, {fromMiddle.x, y + fromMiddle.y}),
                           At({0.5f, 0.5f}, size, {landscape.x + fromMiddle.x, landscape.y + fromMiddle.y}));
        };
        // The slider before its value label: whatever sets the slider as the
        // pop-up opens has done so when the label first reads it.
        Engine::UI::Slider& slider =
            MakeSlider(world, panel, (name + " Slider").c_str(), inRow({680, 72}, {0, -20}), true);
        slider.maxValue = maxValue;
        slider.wholeNumbers = true;
        Label(world, panel, (name + " Caption").c_str(), inRow({500, 80}, {-110, 68}),
              {52.0f, kInk, TextAnchor::MiddleLeft}, captionKey);
        Engine::UI::Text& value = Label(world, panel, (name + " Value").c_str(), inRow({180, 80}, {270, 68}),
                                        {56.0f, kOrange, TextAnchor::MiddleRight}, {});
        return SliderRow{slider, value};
    };
    const auto showValue = [&values](const SliderRow& row, LevelSettingsValueLabel::Shows shows) {
        auto& shown = row.value.GetGameObject().AddComponent<LevelSettingsValueLabel>();
        shown.shows = shows;
        shown.slider = row.slider;
        shown.label = row.value;
        shown.values = values;
    };
    struct LevelRow {
        const char* name;
        const char* captionKey;
        float y;
        float landscapeY;
        float minValue;
        float maxValue;
        float startValue;
        LevelSettingsValueLabel::Shows shows;
    };
    const LevelRow rows[] = {
        {"Targets", "settings_targets", 442, 244, 1, 10, 3, LevelSettingsValueLabel::Shows::TargetCount},
        {"Speed", "settings_speed", 280, 64, 0, lastStep(values.speedValues), 2, LevelSettingsValueLabel::Shows::Speed},
        {"Duration", "settings_duration", 118, -116, 0, lastStep(values.durationValues), 1,
         LevelSettingsValueLabel::Shows::Duration},
    };
    Engine::UI::Slider* sliders[3] = {};
    for (int i = 0; i < 3; ++i) {
        const LevelRow& row = rows[i];
        const SliderRow shown = sliderRow(row.name, row.captionKey, row.y, {kLeftColumn, row.landscapeY}, row.maxValue);
        shown.slider.minValue = row.minValue;
        shown.slider.SetValueWithoutNotify(row.startValue);
        showValue(shown, row.shows);
        sliders[i] = &shown.slider;
    }
    popUp.amountOfCatchablesSlider = *sliders[0];
    popUp.speedSlider = *sliders[1];
    popUp.playDurationSider = *sliders[2];

    // The owner's own settings under them: how long a pause under the cat
    // lock lasts (the left column's last row), the volume, then a row of
    // switches (both in the right column, the switches first): the level's
    // "Lively prey", kept with its sliders, then the buzz and the cat lock.
    const std::vector<int> pauseLengths = {5, 10, 15, 30, 60};
    const SliderRow pause = sliderRow("Pause Length", "settings_pause_ends", -44, {kLeftColumn, -296},
                                      static_cast<float>(pauseLengths.size() - 1));
    auto& pauseLength = pause.value.GetGameObject().AddComponent<PauseLengthSlider>();
    pauseLength.slider = pause.slider;
    pauseLength.label = pause.value;
    pauseLength.seconds = pauseLengths;
    // On its side the volume's row mirrors the left column's, inside the
    // panel's border.
    const SliderRow volume =
        sliderRow("Sound", "settings_sound", -206, {-kLeftColumn, -80}, static_cast<float>(VolumeSlider::kSteps));
    showValue(volume, LevelSettingsValueLabel::Shows::VolumeStep);
    auto& storedVolume = volume.slider.GetGameObject().AddComponent<VolumeSlider>();
    storedVolume.slider = volume.slider;
    storedVolume.sample = sounds.button;
    struct SwitchColumn {
        const char* name;
        const char* captionKey;
        std::optional<SettingSwitch::Setting> setting; // none: the level's own choice
    };
    const SwitchColumn switches[] = {
        {"Lively Prey", "settings_lively_prey", std::nullopt},
        {"Buzz", "settings_buzz", SettingSwitch::Setting::Buzz},
        {"Cat Lock", "settings_cat_lock", SettingSwitch::Setting::CatLock},
    };
    constexpr float kSwitchWidth = 250;
    // On its side three columns need the room: the row sits a little left
    // of the right column's middle, clear of the panel's border.
    constexpr float kSwitchRowOnItsSide = kRightColumn - 20;
    const float firstSwitchX = -kSwitchWidth * static_cast<float>(std::size(switches) - 1) * 0.5f;
    for (std::size_t i = 0; i < std::size(switches); ++i) {
        const SwitchColumn& column = switches[i];
        const std::string name = column.name;
        const float x = firstSwitchX + kSwitchWidth * static_cast<float>(i);
        const Engine::Vector2 captionSize{kSwitchWidth - 10, 100}; // two lines where one is too long
        Label(world, panel, (name + " Caption").c_str(),
              Turning(At({0.5f, 0.5f}, captionSize, {x, -320}),
                      At({0.5f, 0.5f}, captionSize, {kSwitchRowOnItsSide + x, 190})),
              {44.0f, kInk}, column.captionKey);
        Engine::UI::Toggle& toggle = MakeSwitch(world, panel, (name + " Switch").c_str(),
                                                Turning(At({0.5f, 0.5f}, {180, 100}, {x, -425}),
                                                        At({0.5f, 0.5f}, {180, 100}, {kSwitchRowOnItsSide + x, 85})));
        if (!column.setting) {
            toggle.SetIsOnWithoutNotify(true); // lively unless the owner says otherwise
            popUp.livelyPreySwitch = toggle;
            continue;
        }
        auto& stored = toggle.GetGameObject().AddComponent<SettingSwitch>();
        stored.setting = *column.setting;
        stored.toggle = toggle;
    }

    const auto button = [](float x) {
        return Turning(At({0.5f, 0.5f}, {240, 200}, {x, -600}), At({0.5f, 0.5f}, {240, 200}, {kRightColumn + x, -300}));
    };
    popUp.closeButton = IconButton(world, panel, "Close Button", button(-190), "ui/button_close.svg",
                                   "settings_close_button", Caption::Below, kCaptionOnPanel);
    popUp.submitButton = IconButton(world, panel, "Play Button", button(190), "ui/button_play.svg",
                                    "settings_play_button", Caption::Below, kCaptionOnPanel);
    popUpObject.SetActive(false);
    return popUp;
}

} // namespace Game::Authoring

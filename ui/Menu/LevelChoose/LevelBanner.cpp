/*
 * Fills one tile from its level data and passes on its taps. Without data it keeps the template's
 * picture and name but still reports taps. The button is used unchecked, so the template must have
 * one.
 */
#include "ui/Menu/LevelChoose/LevelBanner.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Game::UI::Menu::LevelChoose {

void LevelBanner::Init(const Mechanics::Data::GameLevelDataAsset& data) {
    myData = data;
    bannerButton->onClick.AttachOnce<&LevelBanner::OnBannerClick>(this);
    if (data) {
        StartRoutine(NameRoutine(data->LevelName()));
        levelImage->sprite = data->BannerImage();
    }
}

void LevelBanner::Delete() {
    GetWorld().Destroy(GetGameObject());
}

void LevelBanner::OnBannerClick() {
    OnClicked.Raise(*this, *this);
}

// The key is taken by value because the routine runs on after Init returns and needs its own copy
// across the waits.
Engine::Routine LevelBanner::NameRoutine(std::string key) {
    const Engine::Future<Services::StringTableRef> table = _localizedStringTable.GetTable(*this);
    co_await Engine::NextFrame();
    co_await table; // handed over complete; usually ready already
    if (!table.IsSucceeded()) {
        co_return; // the template's text stays
    }
    _currentStringTable = table.Value();
    levelName->text = _currentStringTable->GetLocalizedString(key);
}

} // namespace Game::UI::Menu::LevelChoose

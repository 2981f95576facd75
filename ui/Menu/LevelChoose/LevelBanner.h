#pragma once

#include "gameplay/Data/GameLevelData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/services/LocalizedStringTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Game::UI::Menu::LevelChoose {

/// One tile of the level-choice screen: the level's picture and its name in
/// the current language (shown one frame after the tile is set up), and a
/// button over the whole tile.
class LevelBanner final : public Engine::Component {
public:
    // Authored.
    Services::LocalizedStringTable _localizedStringTable;
    Engine::Ref<Engine::UI::Button> bannerButton;
    Engine::Ref<Engine::UI::Text> levelName;
    Engine::Ref<Engine::UI::Image> levelImage;

    /// Raised when the tile is tapped; sender and argument are the tile.
    Engine::Event<LevelBanner&, LevelBanner&> OnClicked;

    void Init(const Mechanics::Data::GameLevelDataAsset& data);
    /// Destroys the tile's scene object.
    void Delete();

    const Mechanics::Data::GameLevelDataAsset& MyData() const { return myData; }
    Engine::UI::Text* LevelName() const { return levelName.Get(); }

private:
    void OnBannerClick();
    Engine::Routine NameRoutine(std::string key);

    Services::StringTableRef _currentStringTable;
    Mechanics::Data::GameLevelDataAsset myData;
};

} // namespace Game::UI::Menu::LevelChoose

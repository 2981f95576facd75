#include "app/Authoring/Screens/HistoryAuthoring.h"

#include "app/Authoring/Screens/PlayPicturesPopUpAuthoring.h"
#include "economy/History/PlayHistory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedLabel.h"
#include "ui/Menu/HistoryMenu.h"
#include "ui/PopUps/PlayPicturePopUp.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Game::Authoring {

using Engine::GameObject;
using Engine::World;
using Engine::UI::Color;
using Engine::UI::TextAnchor;
using UI::Menu::HistoryMenu;

namespace {

Engine::SpriteAsset SpriteOf(const char* path) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = path;
    sprite->path = path;
    return sprite;
}

/// The chart of the history screen: a slot for each play kept (the screen
/// spreads those in use over the chart), each with its bar standing on a
/// stub on the slot's bottom, its catches above it and, on the best play's,
/// the star above those.
std::vector<HistoryMenu::Bar> AuthorHistoryChart(World& world, GameObject& screen, std::size_t plays) {
    std::vector<HistoryMenu::Bar> bars;
    // As wide as the list below; upright 380 high under the title, on a
    // landscape screen 260 high, so that the list under it shows a few rows.
    GameObject& chart =
        UiObject(world, screen, "Chart",
                 InSafeArea(Turning(Inset(40, 40, 230, 1920 - 230 - 380), Inset(40, 40, 230, 1080 - 230 - 260))));
    AddImage(chart, kBarShade, {}, false);
    Label(world, screen, "Chart Caption",
          InSafeArea(Turning(At({0.5f, 1.0f}, {960, 56}, {0, -614}, {0.5f, 1.0f}),
                             At({0.5f, 1.0f}, {960, 56}, {0, -494}, {0.5f, 1.0f}))),
          {kLeastText, kCream}, "history_chart_caption");
    constexpr float kStub = 8;
    constexpr float kCatchesHeight = 48;
    for (std::size_t i = 0; i < plays; ++i) {
        // Room above the tallest bar for its catches and the star.
        GameObject& column =
            UiObject(world, chart, "Chart Slot", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {0, -112}, {0, 12}});
        GameObject& bar = UiObject(world, column, "Bar", {{0.4f, 0.0f}, {0.6f, 0.0f}, {0.5f, 0.0f}, {0, kStub}, {}});
        Engine::UI::Image& picture = AddImage(bar, kWhite, "ui/chart_bar.svg", false);
        Engine::UI::Text& catches =
            Label(world, column, "Catches", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0, kCatchesHeight}, {0, kStub}},
                  {kLeastText, kCream}, {}, "0");
        catches.wrap = false;
        GameObject& star =
            UiObject(world, column, "Best Star", At({0.5f, 0.0f}, {52, 52}, {0, kStub + kCatchesHeight}, {0.5f, 0.0f}));
        AddImage(star, kWhite, "ui/best_star.svg", false);
        star.SetActive(false);
        bars.push_back({*column.GetComponent<Engine::UI::RectTransform>(),
                        *bar.GetComponent<Engine::UI::RectTransform>(), picture, catches,
                        *star.GetComponent<Engine::UI::RectTransform>()});
    }
    return bars;
}

/// The list of the history screen: a header and one row per play kept, the
/// rows in a view that scrolls under a finger. Upright a row takes two
/// lines (the date and the level above the time, the catches and the
/// coins), on a landscape screen one.
std::vector<HistoryMenu::Row> AuthorHistoryList(World& world, GameObject& screen, std::size_t plays) {
    std::vector<HistoryMenu::Row> rows;
    struct Column {
        const char* name;
        const char* headerKey;
        Engine::Vector2 from; // of the row, upright
        Engine::Vector2 to;
        float left; // of the row, on a landscape screen
        float right;
    };
    const Column columns[] = {{"Date", "history_date", {0.0f, 0.5f}, {0.55f, 1.0f}, 0.0f, 0.3f},
                              {"Level", "history_level", {0.55f, 0.5f}, {1.0f, 1.0f}, 0.3f, 0.6f},
                              {"Time", "history_time", {0.0f, 0.0f}, {0.33f, 0.5f}, 0.6f, 0.73f},
                              {"Catches", "history_catches", {0.33f, 0.0f}, {0.66f, 0.5f}, 0.73f, 0.86f},
                              {"Coins", "history_coins", {0.66f, 0.0f}, {1.0f, 0.5f}, 0.86f, 1.0f}};
    constexpr float kLine = 48; // a line of text at kLeastText
    constexpr float kUprightRow = 2 * kLine;
    constexpr float kLandscapeRow = kLine + 4;
    const auto cell = [](const Column& column) {
        const Engine::Vector2 margin{-8, 0};
        return Turning(Place{column.from, column.to, {0.5f, 0.5f}, margin, {}},
                       Place{{column.left, 0.0f}, {column.right, 1.0f}, {0.5f, 0.5f}, margin, {}});
    };
    // A stretch across the top of its parent, `upright` or `landscape` high, `down` rows below its top.
    const auto band = [](float upright, float landscape, float down) {
        return Turning(Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, upright}, {0, -down * upright}},
                       Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, landscape}, {0, -down * landscape}});
    };
    GameObject& list =
        UiObject(world, screen, "List", InSafeArea(Turning(Inset(40, 40, 680, 330), Inset(40, 40, 560, 180))));
    GameObject& header = UiObject(world, list, "Header", band(kUprightRow, kLandscapeRow, 0));
    for (const Column& column : columns) {
        Label(world, header, column.name, cell(column), {kLeastText, kCream, TextAnchor::MiddleLeft}, column.headerKey);
    }
    GameObject& viewObject =
        UiObject(world, list, "Rows", Turning(Inset(0, 0, kUprightRow, 0), Inset(0, 0, kLandscapeRow, 0)));
    AddImage(viewObject, {1.0f, 1.0f, 1.0f, 0.0f}); // takes the finger that scrolls it
    auto& view = viewObject.AddComponent<Engine::UI::ScrollRect>();
    const auto rowsOf = static_cast<float>(plays);
    GameObject& column = UiObject(world, viewObject, "Column",
                                  Turning(Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, kUprightRow * rowsOf}, {}},
                                          Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, kLandscapeRow * rowsOf}, {}}));
    view.content = *column.GetComponent<Engine::UI::RectTransform>();
    const LabelStyle rowStyle{kLeastText, kWhite, TextAnchor::MiddleLeft};
    for (std::size_t i = 0; i < plays; ++i) {
        GameObject& row = UiObject(world, column, "Row", band(kUprightRow, kLandscapeRow, static_cast<float>(i)));
        GameObject& best = UiObject(world, row, "Best", Fill());
        AddImage(best, {0.95f, 0.55f, 0.16f, 0.35f}, {}, false);
        HistoryMenu::Row shown;
        shown.row = row;
        shown.best = best;
        shown.date = Label(world, row, "Date", cell(columns[0]), rowStyle, {});
        Engine::UI::Text& level = Label(world, row, "Level", cell(columns[1]), rowStyle, {});
        auto& levelName = level.GetGameObject().AddComponent<UI::LocalizedLabel>();
        levelName.label = level;
        shown.level = levelName;
        shown.timePlayed = Label(world, row, "Time", cell(columns[2]), rowStyle, {});
        shown.catches = Label(world, row, "Catches", cell(columns[3]), rowStyle, {});
        shown.coins = Label(world, row, "Coins", cell(columns[4]), rowStyle, {});
        for (const Engine::Ref<Engine::UI::Text>& text : {shown.date, shown.timePlayed, shown.catches, shown.coins}) {
            text->wrap = false;
        }
        level.wrap = false;
        rows.push_back(shown);
    }
    return rows;
}

} // namespace

HistoryMenu& AuthorHistory(World& world, GameObject& screen, const GameplayObjects& gameplay, const UiFonts& fonts) {
    AddImage(UiObject(world, screen, "Background", Fill()), kNight);
    Label(world, screen, "Title", InSafeArea(At({0.5f, 1.0f}, {1000, 130}, {0, -80}, {0.5f, 1.0f})), kTitle,
          "history_title");
    constexpr std::size_t kPlays = Mechanics::History::PlayHistory::kMostPlays;
    std::vector<HistoryMenu::Bar> bars = AuthorHistoryChart(world, screen, kPlays);
    std::vector<HistoryMenu::Row> rows = AuthorHistoryList(world, screen, kPlays);
    HistoryMenu::Parts parts;
    parts.emptyNote =
        Label(world, screen, "Empty Note", At({0.5f, 0.5f}, {900, 300}, {0, -200}), {48.0f, kCream}, "history_empty")
            .GetGameObject();
    // At the foot, clear of both bottom corners: upright the pictures above
    // the way back, on a landscape screen side by side.
    parts.backButton = IconButton(world, screen, "Back Button",
                                  InSafeArea(Turning(At({0.5f, 0.0f}, {420, kLeastTouch}, {0, 90}),
                                                     At({0.5f, 0.0f}, {420, kLeastTouch}, {-240, 90}))),
                                  "ui/button_back.svg", "history_back_button", Caption::Right, kCaptionOnNight);
    parts.picturesButton =
        IconButton(world, screen, "Pictures Button",
                   InSafeArea(Turning(At({0.5f, 0.0f}, {420, kLeastTouch}, {0, 240}),
                                      At({0.5f, 0.0f}, {420, kLeastTouch}, {240, 90}))),
                   "ui/button_pictures.svg", "history_pictures_button", Caption::Right, kCaptionOnNight);
    parts.picturePopUp = AuthorPlayPictures(world, screen, gameplay.levelLoader);
    auto& menu = screen.AddComponent<HistoryMenu>(std::move(parts));
    menu.bars = std::move(bars);
    menu.rows = std::move(rows);
    // "8888" at the least text size over a tenth of the upright chart.
    menu.mostLabels = 10;
    menu.barSprite = SpriteOf("ui/chart_bar.svg");
    menu.bestBarSprite = SpriteOf("ui/chart_bar_best.svg");
    AddFontSetter(screen, fonts);
    return menu;
}

} // namespace Game::Authoring

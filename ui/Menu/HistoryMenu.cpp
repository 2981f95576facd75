/*
 * Fills the authored rows and bars from the saved plays each time the screen opens. The plays are
 * stored oldest first, so both loops read them from the back, and one index from BestOf decides
 * which row and bar are marked. Rows and bars beyond the number of plays are hidden; plays beyond
 * the number of rows or bars are left out.
 */
#include "ui/Menu/HistoryMenu.h"

#include "economy/History/PlayHistory.h"
#include "ui/Menu/MenuManager.h"
#include "ui/PlayTimeText.h"
#include "ui/RequiredParts.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace Game::UI::Menu {
namespace {

using Mechanics::History::PlayRecord;

void SetText(const Engine::Ref<Engine::UI::Text>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

/// The best of the plays, or plays.size() when none caught anything.
std::size_t BestOf(const std::vector<PlayRecord>& plays) {
    // plays.size() stands for no best yet. The strict comparison keeps the earlier of equals:
    // catches of 0, 4, 4 give index 1.
    std::size_t best = plays.size();
    for (std::size_t i = 0; i < plays.size(); ++i) {
        if (plays[i].catches > 0 && (best == plays.size() || plays[i].catches > plays[best].catches)) {
            best = i;
        }
    }
    return best;
}

} // namespace

std::string HistoryMenu::DateText(const PlayRecord& play) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(play.endedAt);
    std::tm local{};
    char text[32] = {};
    // A failed conversion gives null and a text that does not fit gives 0; with a four-digit year
    // the text takes 16 characters.
    if (!::localtime_r(&seconds, &local) || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0) {
        return "?";
    }
    return text;
}

HistoryMenu::HistoryMenu(Parts parts) : HistoryMenuParts(std::move(parts)) {
    CheckParts("HistoryMenu", {{"emptyNote", bool(emptyNote)},
                               {"backButton", bool(backButton)},
                               {"picturesButton", bool(picturesButton)},
                               {"picturePopUp", bool(picturePopUp)}});
}

void HistoryMenu::Open() {
    Menu::Open();
    backButton->onClick.AttachOnce<&HistoryMenu::BackClicked>(this);
    picturesButton->onClick.AttachOnce<&HistoryMenu::PicturesClicked>(this);
    Show(Mechanics::History::PlayHistory::Load());
}

void HistoryMenu::Close() {
    Menu::Close();
    backButton->onClick.Detach<&HistoryMenu::BackClicked>(this);
    picturesButton->onClick.Detach<&HistoryMenu::PicturesClicked>(this);
    picturePopUp->Close();
}

void HistoryMenu::Show(const std::vector<PlayRecord>& plays) {
    const std::size_t best = BestOf(plays);
    Engine::SetActiveUnlessDestroying(emptyNote, plays.empty());
    picturesButton->interactable = !plays.empty();

    // The list: newest first.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const bool used = i < plays.size();
        Engine::SetActiveUnlessDestroying(row.row, used);
        if (!used) {
            continue;
        }
        // With 5 plays, row 0 shows index 4 and row 4 index 0. The check on used above keeps this
        // unsigned subtraction from wrapping.
        const std::size_t shown = plays.size() - 1 - i;
        const PlayRecord& play = plays[shown];
        SetText(row.date, DateText(play));
        // The level is kept as a string table key, so its text may appear later than the rest of
        // the row.
        if (row.level) {
            row.level->SetKey(play.level);
        }
        SetText(row.timePlayed, PlayTimeText(play.secondsPlayed));
        SetText(row.catches, std::to_string(play.catches));
        SetText(row.coins, std::to_string(play.coins));
        // When nothing was caught, best is plays.size(), which no index reaches, so no row is
        // marked.
        Engine::SetActiveUnlessDestroying(row.best, shown == best);
    }

    // The chart: in the list's order, a slot for each play across its
    // whole width, the most catches the full height.
    const int most = best < plays.size() ? plays[best].catches : 0;
    const auto count = static_cast<float>(plays.size());
    // widestBar is a share of the chart and a slot is 1/count of it, hence the product. At 0.11, 4
    // plays give 0.44 of a slot; from 8 plays on the cap of 0.8 holds and leaves gaps.
    const float across = std::min(0.8f, widestBar * count); // of its slot
    // At least 1 here and in labelEvery, as both are divided by below. The division rounds up: 70
    // plays with 30 labels give one label for every 3 bars.
    const std::size_t labels = std::max<std::size_t>(mostLabels, 1);
    const std::size_t labelEvery = std::max<std::size_t>((plays.size() + labels - 1) / labels, 1);
    const auto labelSlots = static_cast<float>(labelEvery);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        const bool used = i < plays.size();
        Engine::SetActiveUnlessDestroying(bar.slot, used);
        if (!used || !bar.slot || !bar.bar) {
            continue;
        }
        const std::size_t shown = plays.size() - 1 - i;
        const PlayRecord& play = plays[shown];
        bar.slot->anchorMin.x = static_cast<float>(i) / count;
        bar.slot->anchorMax.x = static_cast<float>(i + 1) / count;
        // Without a catch in any play, most is 0 and each height is 0, which avoids a division by
        // zero.
        const float height = most > 0 ? static_cast<float>(play.catches) / static_cast<float>(most) : 0.0f;
        bar.bar->anchorMin.x = 0.5f - across * 0.5f;
        bar.bar->anchorMax.x = 0.5f + across * 0.5f;
        bar.bar->anchorMax.y = height;
        if (bar.picture) {
            bar.picture->sprite = shown == best ? bestBarSprite : barSprite;
        }
        if (bar.catches) {
            // The bars go in groups of labelEvery from the newest, each
            // labelled at its middle bar across the whole group; a group
            // cut short at the oldest end has no room for its label.
            const std::size_t inGroup = i % labelEvery;
            // With 71 plays in groups of 3, bar 1 is labelled for bars 0 to 2, but bar 70 is not:
            // its group would end at 72.
            const bool labelled = inGroup == labelEvery / 2 && i - inGroup + labelEvery <= plays.size();
            bar.catches->text = labelled ? std::to_string(play.catches) : std::string();
            if (auto* place = bar.catches->GetGameObject().GetComponent<Engine::UI::RectTransform>()) {
                // Anchors may reach outside the slot: the middle bar of 3 gets -1 to 2, three
                // slots wide.
                const float from = -static_cast<float>(inGroup); // of its slot: its group's first
                place->anchorMin = {from, height};
                place->anchorMax = {from + labelSlots, height};
            }
        }
        if (bar.bestMark) {
            // Equal anchors pin the mark to the bar's top edge.
            bar.bestMark->anchorMin.y = bar.bestMark->anchorMax.y = height;
            bar.bestMark->GetGameObject().SetActive(shown == best);
        }
    }
}

void HistoryMenu::PicturesClicked() {
    // The screen keeps no copy of the plays, so they are loaded again.
    picturePopUp->Open(Mechanics::History::PlayHistory::Load());
}

void HistoryMenu::BackClicked() {
    if (MenuManager* manager = MyMenuManager()) {
        manager->OpenLevelChooseMenu();
    }
}

} // namespace Game::UI::Menu

/*
 * Checks that the notice line follows the preferences store in use: visible while the store keeps
 * data for this run only, hidden once a saving one is provided.
 */
#include "ui/NotSavingNotice.h"

#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/Platform.h"
#include "tests/support/WorldFixture.h"

#include <optional>

namespace {

using Services::MemoryPreferencesStore;

class NotSavingNoticeTest : public Testing::WorldFixture {
protected:
    NotSavingNoticeTest() {
        Engine::GameObject& line = Make("line", &screen);
        // Switched off before the notice is added, so that its enabling is left to the test, after
        // a store is provided.
        screen.SetActive(false);
        screen.AddComponent<Game::UI::NotSavingNotice>().line = line;
        shown = &line;
    }
    Engine::GameObject& screen = Make("level choice");
    Engine::GameObject* shown = nullptr;
    MemoryPreferencesStore saving;
    MemoryPreferencesStore forThisRunOnly{MemoryPreferencesStore::Lasting::ForThisRunOnly};
    // Declared after the stores, so it is destroyed before the store it was given.
    std::optional<Services::ProvidedService<Services::PreferencesStore>> provided;
};

TEST_F(NotSavingNoticeTest, TheLineShowsWhileThisCopySavesNothingAndGoesOnceItSavesAgain) {
    provided.emplace(forThisRunOnly);
    const Engine::GameObject& line = *shown;
    screen.SetActive(true);
    EXPECT_TRUE(line.ActiveSelf()) << "from the screen's opening";

    provided.reset();
    provided.emplace(saving); // a tab that took the storage over
    Step();
    EXPECT_FALSE(line.ActiveSelf());
    // Reopening goes through enabling again, which must not bring the line back.
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_FALSE(line.ActiveSelf());
}

} // namespace

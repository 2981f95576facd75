/*
 * Checks that showing the sign-in pop-up twice makes it and its Google button visible, and that
 * the button's handler is attached once and logs one error.
 */
#include "ui/Scripts/UI/PopUps/SignInPopUp.h"

#include "tests/support/UiBuilder.h"
#include "tests/support/WorldFixture.h"

namespace {

using Game::Scripts::UI::PopUps::SignInPopUp;

class SignInPopUpTest : public Testing::WorldFixture {
protected:
    SignInPopUpTest() {
        Engine::GameObject& canvas = ui.Canvas("canvas");
        Engine::GameObject& object = ui.Panel("pop-up", canvas, {0, 0, 1080, 1920});
        popUp = &object.AddComponent<SignInPopUp>();
        popUp->googleSignIn = ui.Button("google", object, {100, 100, 400, 200});
        popUp->appleSignIn = ui.Button("apple", object, {600, 100, 400, 200});
        // The button and the pop-up both start switched off, so Init has to switch on each of
        // them.
        popUp->googleSignIn->GetGameObject().SetActive(false);
        object.SetActive(false);
    }

    Testing::UiBuilder ui{world};
    SignInPopUp* popUp = nullptr;
};

TEST_F(SignInPopUpTest, ShowsItselfAndItsGoogleButtonWhoseTapOnlySaysItIsNotImplemented) {
    popUp->Init();
    popUp->Init();
    EXPECT_TRUE(popUp->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popUp->googleSignIn->GetGameObject().ActiveSelf());
    // The click is raised directly, so the scene needs no event system and no pointer.
    popUp->googleSignIn->onClick.Invoke();
    EXPECT_EQ(log.Errors().size(), 1u) << "attached once, however often it was shown";
    popUp->appleSignIn->onClick.Invoke();
    EXPECT_EQ(log.Errors().size(), 1u) << "the Apple button is not attached";
}

} // namespace

/*
 * Fixes the order in which components are created, enabled, stepped, disabled and destroyed, and
 * what happens when the tree changes in the middle of a step. Recorder writes its moments to a
 * journal that the tests clear after their setup and compare as a whole, so an extra or missing
 * moment fails as surely as a wrong order. Meddler and Switcher make their changes from inside a
 * running step. Switching an object takes effect at once, while destruction needs a Step to reach
 * the end of the frame.
 */
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::Component;
using Engine::GameObject;
using Engine::NextFrame;
using Engine::Routine;

/// Writes every moment it goes through into a shared journal.
class Recorder : public Component {
public:
    // Holds the journal by reference, so recorders sharing one show how their moments interleave.
    // The journal must outlive each of them.
    Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void StartJournalRoutine() { StartRoutine(Journal()); }

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }
    void OnFirstFrame() override { Note("first-frame"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    // Has no end of its own: it notes once, waits for the next frame and goes round again until it
    // is stopped from outside.
    Routine Journal() {
        for (;;) {
            Note("routine");
            co_await NextFrame();
        }
    }
    void Note(const char* moment) { journal_.push_back(name_ + ":" + moment); }

    std::vector<std::string>& journal_;
    std::string name_;
};

/// The journal outlives the world, whose teardown still writes to it.
struct JournalHolder {
    std::vector<std::string> journal;
};

// The order of the bases matters: they are destroyed in reverse, so the world goes first and its
// last notes still find the journal. Swapped, the teardown would write to a destroyed vector.
class LifecycleTest : public JournalHolder, public Testing::WorldFixture {};

TEST_F(LifecycleTest, FrameRunsTheMomentsInTheirDocumentedOrder) {
    auto& recorder = Make("a").AddComponent<Recorder>(journal, "a");
    // Both moments come from AddComponent itself, before any frame has been stepped.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:enabled"}));

    recorder.StartJournalRoutine();
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:first-frame", "a:frame", "a:routine", "a:late"}));
    journal.clear();
    // The second frame has the same order without first-frame, which comes once in a component's
    // life.
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:frame", "a:routine", "a:late"}));
}

TEST_F(LifecycleTest, DeactivationRunsDisabledForTheWholeSubtreeAndStopsRoutines) {
    GameObject& parent = Make("parent");
    auto& child = Make("child", &parent).AddComponent<Recorder>(journal, "child");
    child.StartJournalRoutine();
    // This step gets first-frame out of the way, so the check after reactivation can show that it
    // is not repeated.
    Step();
    journal.clear();

    parent.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disabled"}));
    StepFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disabled"}));
    EXPECT_EQ(world.Routines().RunningCount(), 0);

    journal.clear();
    parent.SetActive(true);
    Step();
    // Switching back on brings enabled and the frame steps, but neither a second first-frame nor
    // the routine, which stays stopped until someone starts it again.
    EXPECT_EQ(journal, (std::vector<std::string>{"child:enabled", "child:frame", "child:late"}));
}

TEST_F(LifecycleTest, AnObjectInsideAnInactiveParentStaysDisabledWhenItselfSwitchedOn) {
    GameObject& parent = Make("parent");
    parent.SetActive(false);
    GameObject& child = Make("child", &parent);
    auto& recorder = child.AddComponent<Recorder>(journal, "child");
    // These switches change only the child's own setting. With the parent off it never becomes
    // enabled, so neither enabled nor disabled is noted.
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_FALSE(recorder.IsEnabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"child:created"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    GameObject& doomed = Make("doomed");
    auto& recorder = doomed.AddComponent<Recorder>(journal, "doomed");
    const Engine::Ref<Recorder> componentRef(recorder);
    const Engine::Ref<GameObject> objectRef(doomed);
    Step();
    journal.clear();

    world.Destroy(doomed);
    EXPECT_TRUE(componentRef) << "still there until the frame ends";
    Step();
    // Neither frame nor late appears: an object marked for destruction takes no further part in
    // the frame that ends it.
    EXPECT_EQ(journal, (std::vector<std::string>{"doomed:disabled", "doomed:destroyed"}));
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(componentRef.Get(), nullptr);
}

TEST_F(LifecycleTest, TheGuardedSwitchLeavesObjectsThatAreGoneOrGoingAsTheyAre) {
    GameObject& shown = Make("shown");
    auto& part = Make("part").AddComponent<Recorder>(journal, "part");
    GameObject& going = Make("going");
    // Empty references must be accepted quietly, whether they are for an object or a component.
    Engine::SetActiveUnlessDestroying(Engine::Ref<GameObject>(), false);
    Engine::SetActiveUnlessDestroying(Engine::Ref<Recorder>(), false);

    Engine::SetActiveUnlessDestroying(shown, false);
    Engine::SetActiveUnlessDestroying(Engine::Ref<Recorder>(part), false);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_FALSE(part.GetGameObject().ActiveSelf()) << "a component's object";

    world.Destroy(going);
    Engine::SetActiveUnlessDestroying(going, false);
    EXPECT_TRUE(going.ActiveSelf()) << "destroyed at the frame's end, left as it is till then";
}

/// Creates a sibling from its per-frame step, destroys another and switches
/// a third off: the walk in progress must survive all of it.
class Meddler : public Component {
public:
    // These pointers are used unchecked in OnFrame, so a test must set all three before the first
    // step.
    std::vector<std::string>* journal = nullptr;
    GameObject* toDestroy = nullptr;
    GameObject* toSwitchOff = nullptr;

protected:
    void OnFrame() override {
        if (done_) {
            return;
        }
        // Meddling happens once only. After this frame toDestroy points at an object that is gone,
        // so a second pass would use a dead pointer.
        done_ = true;
        GetWorld().CreateObject("late joiner").AddComponent<Recorder>(*journal, "joiner");
        GetWorld().Destroy(*toDestroy);
        toSwitchOff->SetActive(false);
    }

private:
    bool done_ = false;
};

TEST_F(LifecycleTest, ChangingTheTreeDuringAStepKeepsTheWalkSound) {
    auto& meddler = Make("meddler").AddComponent<Meddler>();
    GameObject& victim = Make("victim");
    victim.AddComponent<Recorder>(journal, "victim");
    GameObject& sleeper = Make("sleeper");
    sleeper.AddComponent<Recorder>(journal, "sleeper");
    meddler.journal = &journal;
    meddler.toDestroy = &victim;
    meddler.toSwitchOff = &sleeper;
    journal.clear();
    Step();
    // All first-frame steps run before any frame step. Then the meddler, first in the walk,
    // creates the joiner and switches the sleeper off at once, so neither the sleeper nor the
    // doomed victim gets its frame. The victim's own end comes last, when the frame closes.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"victim:first-frame", "sleeper:first-frame", "joiner:created", "joiner:enabled",
                                        "sleeper:disabled", "victim:disabled", "victim:destroyed"}));
    journal.clear();
    Step();
    // The joiner was created in the middle of a walk and starts only now, with its first-frame
    // ahead of its frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"joiner:first-frame", "joiner:frame", "joiner:late"}));
}

/// Switches objects on and off from its per-frame or first-frame step.
class Switcher : public Component {
public:
    std::vector<std::pair<GameObject*, bool>> inFrame;
    std::vector<std::pair<GameObject*, bool>> inFirstFrame;

protected:
    void OnFirstFrame() override { Apply(inFirstFrame); }
    // The list is emptied as it is handed over, so the switches apply in one frame and are not
    // repeated in the next. OnFirstFrame needs no such care because it runs once.
    void OnFrame() override { Apply(std::exchange(inFrame, {})); }

private:
    static void Apply(const std::vector<std::pair<GameObject*, bool>>& switches) {
        // Applied in list order, so an object listed twice goes through both switches, as flicker
        // does when it is put off and then on.
        for (const auto& [object, on] : switches) {
            object->SetActive(on);
        }
    }
};

TEST_F(LifecycleTest, AComponentSwitchedOnDuringAStepTakesPartWhenItsTurnIsStillToCome) {
    // The order of creation is the order of the walk: before, switcher, after, flicker. It decides
    // whose turn has passed when the switcher acts.
    GameObject& before = Make("before");
    before.AddComponent<Recorder>(journal, "before");
    auto& switcher = Make("switcher").AddComponent<Switcher>();
    GameObject& after = Make("after");
    after.AddComponent<Recorder>(journal, "after");
    GameObject& flicker = Make("flicker");
    flicker.AddComponent<Recorder>(journal, "flicker");
    Step();
    before.SetActive(false);
    after.SetActive(false);
    journal.clear();

    // Switched off and on again before its turn: still in this step.
    switcher.inFrame = {{&before, true}, {&after, true}, {&flicker, false}, {&flicker, true}};
    Step();
    // The turn of before had passed, so it misses frame but still gets late, which is a separate
    // walk. The turns of after and flicker were still to come, so they get both.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"before:enabled", "after:enabled", "flicker:disabled", "flicker:enabled",
                                        "after:frame", "flicker:frame", "before:late", "after:late", "flicker:late"}));

    // Never started: the first-frame step takes it when its turn is to come.
    GameObject& fresh = Make("fresh");
    fresh.SetActive(false);
    fresh.AddComponent<Recorder>(journal, "fresh");
    auto& starter = Make("starter").AddComponent<Switcher>();
    GameObject& freshLater = Make("fresh later");
    freshLater.SetActive(false);
    freshLater.AddComponent<Recorder>(journal, "fresh later");
    // fresh stands ahead of starter in the walk and fresh later behind it, so only the latter
    // still has its first-frame turn to come.
    starter.inFirstFrame = {{&fresh, true}, {&freshLater, true}};
    journal.clear();
    Step();
    // fresh is enabled but gets neither frame nor late here: until its first-frame has run, a
    // component is left out of the later steps too.
    EXPECT_EQ(journal, (std::vector<std::string>{"fresh:enabled", "fresh later:enabled", "fresh later:first-frame",
                                                 "before:frame", "after:frame", "flicker:frame", "fresh later:frame",
                                                 "before:late", "after:late", "flicker:late", "fresh later:late"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal.front(), "fresh:first-frame");
}

/// Notes the size it was given as its created and enabled steps saw it.
class Sized : public Component {
public:
    int size = 0;
    // The -1 marks a step that has not run, which keeps it apart from a step that ran and saw a
    // size of 0.
    int sizeWhenCreated = -1;
    int sizeWhenEnabled = -1;

protected:
    void OnCreated() override { sizeWhenCreated = size; }
    void OnEnabled() override { sizeWhenEnabled = size; }
};

TEST_F(LifecycleTest, FieldsSetWhileAddingReachTheCreatedAndEnabledStepsOutsideABuild) {
    auto& late = Make("plain").AddComponent<Sized>();
    late.size = 4;
    EXPECT_EQ(late.sizeWhenCreated, 0) << "the plain form runs the steps before it returns";

    std::string ownerSeen;
    // The callback runs once the component belongs to its object, so GetGameObject already works,
    // but before the created step, which therefore sees the size of 4.
    auto& set = Make("set first").AddComponentWith<Sized>([&](Sized& added) {
        added.size = 4;
        ownerSeen = added.GetGameObject().Name();
    });
    EXPECT_EQ(set.sizeWhenCreated, 4);
    EXPECT_EQ(set.sizeWhenEnabled, 4);
    EXPECT_EQ(ownerSeen, "set first");
}

} // namespace

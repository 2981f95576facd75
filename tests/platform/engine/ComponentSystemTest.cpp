/*
 * Checks components that are stepped by a system of their own instead of by the World's walk. A
 * Marcher names its system, which keeps a MarchRecord for each member, calls the members in both
 * steps of a frame and has them write to a journal shared with the fixture. The tests run a frame
 * and compare the journal, which shows the order of the calls as well as who was called. A Walker,
 * stepped by the World itself, shows where the system's turn falls.
 */
#include "platform/engine/ComponentSystem.h"

#include "tests/support/WorldFixture.h"

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::Component;
using Engine::GameObject;
using Journal = std::vector<std::string>;

// Named ahead because the table below takes it as a template argument while Marcher names the
// table in turn.
class Marcher;

struct MarchRecord {
    // Counts the frame step and the late step alike, so it grows by two in a full frame.
    int steps = 0;
};

/// Steps every Marcher: counts its steps in its record and has it note them.
class MarcherSteps final : public Engine::ComponentTable<Marcher, MarchRecord> {
public:
    explicit MarcherSteps(Engine::World& world) : ComponentTable(world) {}

    // Finds the record from the member alone, so a caller needs no system at hand.
    static int StepsOf(const Marcher& marcher) { return RecordOf(marcher).steps; }

protected:
    void OnFrame() override { Visit("frame"); }
    void OnLateFrame() override { Visit("late"); }

private:
    // Defined after Marcher, since its body calls Note and needs the whole type.
    void Visit(const char* step);
};

class Marcher final : public Component {
public:
    using System = MarcherSteps;

    Marcher(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    using Component::SetAnimated;

    /// Run once, in its next frame step, after it noted it.
    std::function<void()> duringItsFrame;

    // The entry is written before the function runs, so whatever that function causes comes later
    // in the journal.
    void Note(const std::string& step) {
        journal_.push_back(name_ + ":" + step);
        if (step == "frame" && duringItsFrame) {
            // The exchange empties the member before the call, so the function cannot run a second
            // time, and the temporary keeps it alive while it runs.
            std::exchange(duringItsFrame, nullptr)();
        }
    }

private:
    Journal& journal_;
    std::string name_;
};

void MarcherSteps::Visit(const char* step) {
    // Count() is asked again on each turn because Note may run a function that makes or destroys
    // members.
    for (std::uint32_t i = 0; i < Count(); ++i) {
        // Asked at the member's own turn, so a switch made earlier in the same step already
        // counts.
        if (TakesPart(i)) {
            ++RecordAt(i).steps;
            MemberAt(i).Note(step);
        }
    }
}

/// An ordinary component, stepped by the World's walk.
class Walker final : public Component {
public:
    Walker(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

protected:
    void OnFrame() override { journal_.push_back(name_ + ":frame"); }
    void OnLateFrame() override { journal_.push_back(name_ + ":late"); }

private:
    Journal& journal_;
    std::string name_;
};

// A base class of its own, listed before WorldFixture, so that the journal is built before the
// world and destroyed after it. The components hold references to it.
struct JournalHolder {
    Journal journal;
};

class ComponentSystemTest : public JournalHolder, public Testing::WorldFixture {
protected:
    Marcher& AddMarcher(const std::string& name) { return Make(name).AddComponent<Marcher>(journal, name); }

    // Clears first, so the result holds one frame's entries. It returns a copy, as the components
    // go on writing to the original.
    Journal Frame() {
        journal.clear();
        Step();
        return journal;
    }
};

TEST_F(ComponentSystemTest, MembersAreSteppedInCreationOrderAfterTheWalkOfEachStepWhileEnabled) {
    // The walker is made between a and b but is noted first: the system's members wait until the
    // World's walk of that step is done.
    AddMarcher("a");
    Make("walker").AddComponent<Walker>(journal, "walker");
    Marcher& b = AddMarcher("b");
    AddMarcher("c");
    EXPECT_EQ(Frame(),
              (Journal{"walker:frame", "a:frame", "b:frame", "c:frame", "walker:late", "a:late", "b:late", "c:late"}));

    b.GetGameObject().SetActive(false);
    EXPECT_EQ(Frame(), (Journal{"walker:frame", "a:frame", "c:frame", "walker:late", "a:late", "c:late"}));
    b.GetGameObject().SetActive(true);
    EXPECT_EQ(Frame(),
              (Journal{"walker:frame", "a:frame", "b:frame", "c:frame", "walker:late", "a:late", "b:late", "c:late"}))
        << "back in its place in creation order";
}

TEST_F(ComponentSystemTest, AMemberIsSeenAsItIsWhenItsTurnComesAndOneMadeDuringTheStepWaitsForTheNext) {
    Marcher& a = AddMarcher("a");
    Marcher& b = AddMarcher("b");
    Marcher& c = AddMarcher("c");
    Step();
    c.GetGameObject().SetActive(false);
    // a has the first turn, so b is off and c is on before theirs come: b misses the step and c
    // takes it. d also misses the late step of this frame and first appears in the next one.
    a.duringItsFrame = [&] {
        b.GetGameObject().SetActive(false);
        c.GetGameObject().SetActive(true);
        AddMarcher("d");
    };
    EXPECT_EQ(Frame(), (Journal{"a:frame", "c:frame", "a:late", "c:late"}));
    EXPECT_EQ(Frame(), (Journal{"a:frame", "c:frame", "d:frame", "a:late", "c:late", "d:late"}));
}

TEST_F(ComponentSystemTest, AMemberDestroyedLeavesAtOnceAndTheOthersKeepTheirRunningState) {
    Marcher& a = AddMarcher("a");
    Marcher& b = AddMarcher("b");
    Marcher& c = AddMarcher("c");
    StepFrames(2);
    a.duringItsFrame = [&] { world.Destroy(b.GetGameObject()); };
    EXPECT_EQ(Frame(), (Journal{"a:frame", "c:frame", "a:late", "c:late"})) << "destroyed before its turn";
    StepFrames(2);
    // Two frames, the one that destroys b, and two more make five. The count of c must stay with c
    // when b's place is closed.
    EXPECT_EQ(MarcherSteps::StepsOf(a), 10) << "two steps a frame, five frames";
    EXPECT_EQ(MarcherSteps::StepsOf(c), 10);
    EXPECT_EQ(MarcherSteps::StepsOf(AddMarcher("e")), 0) << "a newcomer starts afresh where the arrays closed up";
}

// Members are stepped by their system, not by the World's walk: the world
// must still see them when it weighs whether it can stay still.
TEST_F(ComponentSystemTest, TheWorldStaysStillOnlyWhileNoAnimatedMemberTakesPart) {
    constexpr double kForever = std::numeric_limits<double>::infinity();
    Marcher& a = AddMarcher("a");
    Marcher& b = AddMarcher("b");
    Step();
    EXPECT_EQ(world.StillFor(), 0.0) << "both step as time passes";
    a.GetGameObject().SetActive(false);
    EXPECT_EQ(world.StillFor(), 0.0) << "one still does";
    // b is still stepped, but a member that is not animated does not keep the world from standing
    // still.
    b.SetAnimated(false);
    EXPECT_EQ(world.StillFor(), kForever) << "the one left only answers";
    // Made animated again first, so that the answer below comes from b being gone and not from its
    // flag.
    b.SetAnimated(true);
    world.Destroy(b.GetGameObject());
    Step();
    EXPECT_EQ(world.StillFor(), kForever) << "none left";
    a.GetGameObject().SetActive(true);
    // No frame has run since the switch: the answer follows the object's state at once.
    EXPECT_EQ(world.StillFor(), 0.0) << "back on";
}

} // namespace

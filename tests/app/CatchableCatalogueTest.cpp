/*
 * Checks the way of a catchable kind from its JSON entry to the pooled objects in the scene. The
 * first test reads the shipped assets; the file tests write small catalogues into a temporary
 * folder and count the error lines that loading logs; the pool tests build the authored scene from
 * the shipped catalogue and compare its pools and clones with the kinds. What ties the parts
 * together is the identity of a kind, one shared reference that levels, kinds and pools must all
 * hold. A bad entry costs only itself and one log line, so most file tests check both what stayed
 * and how many lines were written.
 */
#include "app/Content/CatchableCatalogue.h"

#include "app/Authoring/CatchableTemplate.h"
#include "app/Authoring/GameScene.h"
#include "app/Content/LevelCatalogue.h"
#include "gameplay/CatchableObject.h"
#include "gameplay/MovementSystem.h"
#include "gameplay/Pools/Pool.h"
#include "gameplay/Pools/PoolManager.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/Container.h"
#include "platform/engine/PolygonCollider2D.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WorldFixture.h"

#include <fstream>

namespace {

using namespace Game;

TEST(CatchableCatalogueTest, TheShippedKindsAreTheOnesTheLevelsRunAndShareTheirIdentities) {
    // Has to exist before the load, as it can only hold lines logged during its lifetime.
    const Engine::LogCapture log;
    const LevelCatalogue catalogue = LevelCatalogue::Load(POUNCE_SOURCE_ASSETS);
    EXPECT_TRUE(log.Errors().empty());
    for (const auto& level : catalogue.levels) {
        // A level refers to its kind by identity, and the name of that identity is the key under
        // which the kind is found.
        const std::string& kind = level->CatchableGuid()->Name();
        const CatchableKind* described = catalogue.catchables.Find(kind);
        ASSERT_NE(described, nullptr) << kind;
        EXPECT_EQ(described->guid, level->CatchableGuid()) << "the very same identity, not one of the same name";
        EXPECT_GT(described->poolCapacity, 0);
    }
    EXPECT_NE(catalogue.catchables.Find("mouse"), nullptr);
    for (const CatchableKind& kind : catalogue.catchables.kinds) {
        // Sprite paths are relative to the assets folder. A kind no level uses is checked here
        // too, since this loop runs over the kinds and not the levels.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(POUNCE_SOURCE_ASSETS) / kind.sprite->path))
            << kind.sprite->path;
    }
}

// Each test gets its own folder, log and set of identities, so nothing read in one test can show
// up in another.
class CatalogueFileTest : public ::testing::Test {
protected:
    // Writes the text as the folder's catalogue, replacing an earlier one, and loads it. Calls
    // within one test share the identities, so names met earlier are still in the map.
    CatchableCatalogue Read(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement. A named stream would
        // still be open during the load, perhaps with text not yet written out.
        std::ofstream(folder / "catchables.json") << text;
        return CatchableCatalogue::Load(folder.Path(), identities);
    }

    Testing::TempFolder folder;
    // Passed to Load, which adds an identity for each kind it reads: three kinds leave three
    // entries.
    std::map<std::string, Mechanics::Guid::GuidAssetRef> identities;
    Engine::LogCapture log;
};

// The mouse entry fills in every field, while fish and bird give no movement or sounds and so show
// the defaults. Each of the three has another collider shape. The fish's capacity of 0 is
// accepted, unlike the -1 in the next test.
TEST_F(CatalogueFileTest, ReadsEverySchemaFieldAndEachColliderShape) {
    const CatchableCatalogue catalogue = Read(R"({"catchables": [
      {"kind": "mouse", "sprite": "catchables/mouse.svg", "spritePixels": [128, 64], "worldHeight": 0.5,
       "collider": {"type": "circle", "radius": 0.42},
       "movement": {"baseMoveSpeed": 3.0, "baseRotationSpeed": 200.0, "rangeOfMoveTargetsUpdates": [0.6, 1.8],
                    "turnAngleLimit": 2.0, "delayAfterZoneLeave": 0.25,
                    "traits": {"pauseEvery": [1, 4], "pauseLength": [0.3, 3], "boltAfterPause": 0.5,
                               "dartEvery": [2, 6], "dartLength": [0.2, 0.5], "dartSpeed": [2, 3],
                               "dartTurn": [50, 120], "hideChance": 0.25, "hideLength": [1, 2],
                               "peekDistance": 1.5, "fleeRadius": 1.6, "weaveAngle": 20, "weaveRate": 7}},
       "sounds": [{"path": "sounds/a.wav", "length": 0.25}, {"path": "sounds/b.wav", "length": 0.5}],
       "soundDelayRange": [2.0, 6.0], "poolCapacity": 12},
      {"kind": "fish", "sprite": "f.svg", "spritePixels": [10, 10], "worldHeight": 1,
       "collider": {"type": "box", "width": 0.8, "height": 0.4}, "poolCapacity": 0},
      {"kind": "bird", "sprite": "b.svg", "spritePixels": [10, 10], "worldHeight": 1,
       "collider": {"type": "polygon", "points": [[0, 0.5], [0.4, -0.5], [-0.4, -0.5]]}, "poolCapacity": 2}]})");
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_EQ(catalogue.kinds.size(), 3u);
    const CatchableKind& mouse = catalogue.kinds[0];
    EXPECT_EQ(mouse.sprite->pixelWidth, 128);
    EXPECT_EQ(mouse.sprite->pixelHeight, 64);
    // 64 pixels over 0.5 world units gives 128 per unit. That the picture is also 128 wide is a
    // coincidence; the width plays no part.
    EXPECT_FLOAT_EQ(mouse.sprite->pixelsPerUnit, 128.0f) << "the height's pixels over the world height";
    EXPECT_EQ(mouse.collider.radius, 0.42f);
    EXPECT_EQ(mouse.movement.baseRotationSpeed, 200.0f);
    EXPECT_EQ(mouse.movement.rangeOfMoveTargetsUpdates, (Engine::Vector2{0.6f, 1.8f}));
    EXPECT_EQ(mouse.movement.turnAngleLimit, 2.0f);
    EXPECT_EQ(mouse.movement.delayAfterZoneLeave, 0.25f);
    const Mechanics::GamePlay::MovementTraits& traits = mouse.movement.traits;
    EXPECT_EQ(traits.pauseEvery, (Engine::Vector2{1.0f, 4.0f}));
    EXPECT_EQ(traits.pauseLength, (Engine::Vector2{0.3f, 3.0f}));
    EXPECT_EQ(traits.boltAfterPause, 0.5f);
    EXPECT_EQ(traits.dartEvery, (Engine::Vector2{2.0f, 6.0f}));
    EXPECT_EQ(traits.dartLength, (Engine::Vector2{0.2f, 0.5f}));
    EXPECT_EQ(traits.dartSpeed, (Engine::Vector2{2.0f, 3.0f}));
    EXPECT_EQ(traits.dartTurn, (Engine::Vector2{50.0f, 120.0f}));
    EXPECT_EQ(traits.hideChance, 0.25f);
    EXPECT_EQ(traits.hideLength, (Engine::Vector2{1.0f, 2.0f}));
    EXPECT_EQ(traits.peekDistance, 1.5f);
    EXPECT_EQ(traits.fleeRadius, 1.6f);
    EXPECT_EQ(traits.weaveAngle, 20.0f);
    EXPECT_EQ(traits.weaveRate, 7.0f);
    // The fish has no movement object at all, so this also covers traits whose parent is absent.
    const Mechanics::GamePlay::MovementTraits& silent = catalogue.kinds[1].movement.traits;
    EXPECT_FALSE(silent.Pauses() || silent.Darts() || silent.hideChance > 0.0f || silent.fleeRadius > 0.0f ||
                 silent.weaveAngle > 0.0f)
        << "without traits a kind is not lively";
    ASSERT_EQ(mouse.sounds.size(), 2u);
    EXPECT_EQ(mouse.sounds[1]->length, 0.5f);
    EXPECT_EQ(mouse.soundDelayRange, (Engine::Vector2{2.0f, 6.0f}));
    EXPECT_EQ(mouse.poolCapacity, 12);
    // A box's width becomes x and its height y.
    EXPECT_EQ(catalogue.kinds[1].collider.size, (Engine::Vector2{0.8f, 0.4f}));
    EXPECT_EQ(catalogue.kinds[1].movement.baseMoveSpeed, 10.0f) << "the code's default where the file is silent";
    // Three points are enough for a polygon; the next test has an entry with two, which is
    // refused.
    EXPECT_EQ(catalogue.kinds[2].collider.points.size(), 3u);
    EXPECT_EQ(identities.size(), 3u);
}

// Each round puts one broken entry behind the same good one. In order they have an unknown
// collider type, a world height of 0, a single pixel number, a polygon of two points, a negative
// capacity, a range running from 6 down to 2, almost no fields, and a name already taken.
TEST_F(CatalogueFileTest, ABrokenEntryIsLeftOutWithAnErrorLineAndTheOthersStay) {
    // It comes first in the file, so in the last round the second mouse is the duplicate and the
    // first must win: the path stays m.svg, not again.svg.
    const std::string good = R"({"kind": "mouse", "sprite": "m.svg", "spritePixels": [1, 1], "worldHeight": 1,
                                 "collider": {"type": "circle", "radius": 0.4}, "poolCapacity": 3})";
    const char* broken[] = {
        R"({"kind": "x", "sprite": "x.svg", "spritePixels": [1, 1], "worldHeight": 1, "collider": {"type": "star"}, "poolCapacity": 1})",
        R"({"kind": "x", "sprite": "x.svg", "spritePixels": [1, 1], "worldHeight": 0, "collider": {"type": "circle", "radius": 1}, "poolCapacity": 1})",
        R"({"kind": "x", "sprite": "x.svg", "spritePixels": [1], "worldHeight": 1, "collider": {"type": "circle", "radius": 1}, "poolCapacity": 1})",
        R"({"kind": "x", "sprite": "x.svg", "spritePixels": [1, 1], "worldHeight": 1, "collider": {"type": "polygon", "points": [[0, 0], [1, 1]]}, "poolCapacity": 1})",
        R"({"kind": "x", "sprite": "x.svg", "spritePixels": [1, 1], "worldHeight": 1, "collider": {"type": "circle", "radius": 1}, "poolCapacity": -1})",
        R"({"kind": "x", "sprite": "x.svg", "spritePixels": [1, 1], "worldHeight": 1, "collider": {"type": "circle", "radius": 1}, "soundDelayRange": [6, 2], "poolCapacity": 1})",
        R"({"sprite": "x.svg"})",
        R"({"kind": "mouse", "sprite": "again.svg", "spritePixels": [1, 1], "worldHeight": 1, "collider": {"type": "circle", "radius": 1}, "poolCapacity": 1})",
    };
    for (const char* entry : broken) {
        // The captured lines add up over the rounds; without clearing, the count of one would hold
        // only in the first.
        log.Clear();
        const CatchableCatalogue catalogue = Read(std::string(R"({"catchables": [)") + good + ", " + entry + "]}");
        ASSERT_EQ(catalogue.kinds.size(), 1u) << entry;
        EXPECT_EQ(catalogue.kinds[0].sprite->path, "m.svg");
        EXPECT_EQ(log.Errors().size(), 1u) << entry;
    }
}

TEST_F(CatalogueFileTest, NumbersBeyondTheirLimitsLeaveTheEntryOutWithALineNamingTheKeyAndTheLimit) {
    struct Case {
        const char* field; // replaces the entry's field of the same name
        const char* named; // what the line says
    };
    // Several values are too large for the type they end up in: 1e30 for an int, 1e40 and 1e300
    // for a float. The messages still show them as written, so the limit has to be judged on the
    // number as read, before it is narrowed. 1001 lies just past its limit of 1000, and the
    // indexes in the messages count from 0.
    const Case cases[] = {
        {R"("poolCapacity": 1e30)", "poolCapacity is 1e+30, above the limit 1000"},
        {R"("poolCapacity": 1001)", "poolCapacity is 1001, above the limit 1000"},
        {R"("poolCapacity": 2.5)", "poolCapacity is 2.5, not a whole number"},
        {R"("poolCapacity": "12")", "poolCapacity is string, not a number"},
        {R"("spritePixels": [1e30, 1])", "spritePixels[0] is 1e+30, above the limit 16384"},
        {R"("spritePixels": [1, -3])", "spritePixels[1] is -3, below the limit 1"},
        {R"("worldHeight": 1e300)", "worldHeight is 1e+300, above the limit 1000"},
        {R"("collider": {"type": "circle", "radius": 1e40})", "collider radius is 1e+40, above the limit 1000"},
        {R"("sounds": [{"path": "a.wav", "length": -1}])", "a sound's length is -1, below the limit 0"},
        {R"("movement": {"baseMoveSpeed": 1e300})", "baseMoveSpeed is 1e+300, above the limit 1000"},
        {R"("soundDelayRange": [0, 1e9])", "soundDelayRange[1] is 1e+09, above the limit 3600"},
        {R"("movement": {"traits": {"hideChance": 1.5}})", "hideChance is 1.5, above the limit 1"},
        {R"("movement": {"traits": {"dartSpeed": [2, 30]}})", "dartSpeed[1] is 30, above the limit 10"},
        {R"("movement": {"traits": {"dartTurn": [-5, 90]}})", "dartTurn[0] is -5, below the limit 0"},
        {R"("movement": {"traits": {"pauseLength": [3, 0.3]}})", "pauseLength is [min, max]"},
        {R"("movement": {"traits": {"weaveRate": 1e9}})", "weaveRate is 1e+09, above the limit 60"},
    };
    for (const Case& c : cases) {
        // The entry is valid up to its trailing comma, and the case's field is added at the end.
        // Where the key is already there, as with poolCapacity, the object holds it twice, and the
        // case works because the later value is the one used. Fields such as sounds or movement
        // are simply added.
        std::string entry = R"({"kind": "x", "sprite": "x.svg", "spritePixels": [1, 1], "worldHeight": 1,
                                "collider": {"type": "circle", "radius": 1}, "poolCapacity": 1, )";
        entry += std::string(c.field) + "}";
        log.Clear();
        EXPECT_TRUE(Read(std::string(R"({"catchables": [)") + entry + "]}").kinds.empty()) << c.field;
        ASSERT_EQ(log.Errors().size(), 1u) << c.field;
        // Searches within the line instead of comparing all of it, so text before or after the
        // expected part does not matter. The entry number counts from 0.
        EXPECT_NE(log.Errors()[0].find("catchables.json: entry 0 left out: " + std::string(c.named)), std::string::npos)
            << log.Errors()[0];
    }
}

TEST_F(CatalogueFileTest, ALevelWithABackgroundBeyondTheLimitsIsLeftOutAndTheOthersStay) {
    // Ends right after the last key, so each level is completed below with its own pair of pixel
    // sizes and a closing brace.
    const std::string level = R"({"catchable": "mouse", "levelName": "L", "banner": "b.png", "background": "g.png",
                                  "backgroundWorldHeight": 10, "backgroundPixels": )";
    // The first level is 1e30 pixels wide and must go; the second, 10 by 20, must stay. The width
    // of 10 checked below tells which of the two was kept.
    std::ofstream(folder / "levels.json") << R"({"levels": [)" << level << "[1e30, 5]}, " << level << "[10, 20]}]}";
    // An empty but well-formed catalogue, so the only complaint on this side is that the kept
    // level's mouse is not described. That does not remove the level.
    std::ofstream(folder / "catchables.json") << R"({"catchables": []})";
    const LevelCatalogue catalogue = LevelCatalogue::Load(folder.Path());
    ASSERT_EQ(catalogue.levels.size(), 1u);
    EXPECT_EQ(catalogue.levels[0]->BackgroundImage()->pixelWidth, 10);
    ASSERT_EQ(log.Errors().size(), 2u) << "the level, then its kind that is not described";
    EXPECT_NE(log.Errors()[0].find("levels.json: entry 0 left out: backgroundPixels[0] is 1e+30, above the limit"),
              std::string::npos)
        << log.Errors()[0];
}

TEST_F(CatalogueFileTest, AMissingOrUnreadableFileGivesNoKindsAndOneErrorLine) {
    // Loads directly, because Read would first write the file whose absence is being tested.
    EXPECT_TRUE(CatchableCatalogue::Load(folder.Path(), identities).kinds.empty());
    EXPECT_EQ(log.Errors().size(), 1u);
    // Text that breaks off, a list where the outer object should be, and an object where the list
    // of kinds should be.
    for (const char* text : {"{\"catchables\": [", "[]", "{\"catchables\": {}}"}) {
        log.Clear();
        EXPECT_TRUE(Read(text).kinds.empty());
        EXPECT_EQ(log.Errors().size(), 1u) << text;
    }
}

/// The authored scene's pools and templates, from the shipped catalogue.
class AuthoredPoolsTest : public Testing::WorldFixture {
protected:
    // The scene is made from the catalogue member, so the catalogue must be declared before it.
    // The tests then compare the world with the very kinds it was built from.
    AuthoredPoolsTest() : catalogue(LevelCatalogue::Load(POUNCE_SOURCE_ASSETS)), scene(catalogue) {
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
    }
    Testing::ProvidedPreferences preferences;
    LevelCatalogue catalogue;
    GameScene scene;
};

TEST_F(AuthoredPoolsTest, EveryKindHasAPoolOfItsCapacityUnderItsIdentity) {
    // The registry is a global instance that comes with the scene, so it is there only after the
    // fixture has loaded it.
    const auto* registry = Mechanics::Pools::PoolManager::Instance();
    ASSERT_NE(registry, nullptr);
    // Equal counts, together with a pool found for each kind below, leave no room for a pool that
    // belongs to no kind.
    ASSERT_EQ(registry->poolInstances.size(), catalogue.catchables.kinds.size());
    for (const CatchableKind& kind : catalogue.catchables.kinds) {
        ASSERT_TRUE(registry->CheckPool(kind.guid)) << kind.kind;
        const Mechanics::Pools::Pool* pool = nullptr;
        // Picks the pool registered under the kind's identity; if there is none the pointer stays
        // null and the assertion below stops the test.
        for (const auto& entry : registry->poolInstances) {
            pool = entry.Guid() == kind.guid ? entry.Pool() : pool;
        }
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->Capacity(), kind.poolCapacity);
        // Nothing has been taken out yet, so the queue must hold the full capacity: a kind with
        // capacity 12 has 12 objects waiting.
        EXPECT_EQ(pool->ObjectQueue().size(), static_cast<std::size_t>(kind.poolCapacity));
    }
}

TEST_F(AuthoredPoolsTest, ACatchableTemplateCarriesItsPictureColliderMovementAndSounds) {
    for (const CatchableKind& kind : catalogue.catchables.kinds) {
        // Makes a live clone without a parent, as components are checked on an object in the world
        // and not on the template itself.
        const auto& clone = world.SceneContainer().Instantiate(Authoring::CatchableTemplate(kind), nullptr);
        const Engine::GameObject& object = clone.GetGameObject();
        const auto* catchable = object.GetComponent<Mechanics::GamePlay::CatchableObject>();
        ASSERT_NE(catchable, nullptr);
        EXPECT_EQ(object.GetComponent<Engine::SpriteRenderer>()->sprite, kind.sprite);
        EXPECT_EQ(catchable->movement->baseMoveSpeed, kind.movement.baseMoveSpeed);
        EXPECT_EQ(catchable->soundClips, kind.sounds);
        EXPECT_EQ(catchable->soundDelayRange, kind.soundDelayRange);
        ASSERT_TRUE(catchable->objCollider);
        // Looks for the concrete collider class, since objCollider alone would not tell which
        // shape was made. A new shape needs a case of its own here.
        switch (kind.collider.type) {
        case CatchableKind::Collider::Type::Circle:
            EXPECT_NE(object.GetComponent<Engine::CircleCollider2D>(), nullptr);
            break;
        case CatchableKind::Collider::Type::Box:
            EXPECT_NE(object.GetComponent<Engine::BoxCollider2D>(), nullptr);
            break;
        case CatchableKind::Collider::Type::Polygon:
            EXPECT_NE(object.GetComponent<Engine::PolygonCollider2D>(), nullptr);
            break;
        }
        // Asked at the world's origin, where the clone is expected to stand, having no parent and
        // not having been moved. A polygon whose points lie to one side of its centre would fail
        // here.
        EXPECT_TRUE(catchable->objCollider->OverlapPoint({0.0f, 0.0f})) << "the shape is centred on the catchable";
    }
}

} // namespace

/*
 * Turns the text of catchables.json into a list of CatchableKind values. Load reads the file and
 * hands its text to Parse, which checks the outer shape and then runs ReadKind on one entry at a
 * time inside ForEachAssetEntry. The reading functions throw on what they refuse, so a bad value
 * costs its entry and not the catalogue. The identities map belongs to the caller and is added to
 * here, which is how a kind described here and a level naming it come to hold the same GuidAsset.
 */
#include "app/Content/CatchableCatalogue.h"

#include "app/Content/AssetFile.h"
#include "app/Content/CheckedNumber.h"
#include "gameplay/Pools/Pool.h"
#include "platform/engine/Log.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game {
namespace {

using Json = nlohmann::json;

constexpr const char* kWhat = "Catchable catalogue";

// The limits of the authored values: far beyond anything the game shows, so
// that only a mistake (or a hostile file) meets them.
constexpr int kLargestPicture = 16384;    // pixels each way
constexpr float kLargestLength = 1000.0f; // world units
// Above zero because ReadKind divides by worldHeight; the same limit refuses a circle or box
// collider of no extent.
constexpr float kSmallestLength = 0.001f;
constexpr float kLongestSeconds = 3600.0f;
constexpr float kFastestMove = 1000.0f;  // world units a second
constexpr float kFastestTurn = 36000.0f; // degrees a second
constexpr std::size_t kMostPolygonPoints = 256;
constexpr float kFastestPace = 10.0f;  // times a catchable's own speed
constexpr float kFastestWeave = 60.0f; // swings a second

// What it throws is a std::exception, so ForEachAssetEntry or ParseAssetText catches it and the
// text of `what` ends up in the error line.
void Require(bool condition, const std::string& what) {
    if (!condition) {
        throw std::invalid_argument(what);
    }
}

/// [a, b], each within the limits.
Engine::Vector2 Pair(const Json& json, const std::string& name, float lowest, float highest) {
    // The size is checked before json[0] and json[1] are touched, since indexing past the end of a
    // const JSON array is undefined.
    Require(json.is_array() && json.size() == 2, name + " is [a, b]");
    return {CheckedFloat(json[0], name + "[0]", lowest, highest), CheckedFloat(json[1], name + "[1]", lowest, highest)};
}

/// [min, max] of seconds.
Engine::Vector2 SecondsRange(const Json& json, const char* name) {
    const Engine::Vector2 range = Pair(json, name, 0.0f, kLongestSeconds);
    // Equal ends pass, so [2, 2] is accepted, while [5, 2] throws.
    Require(range.x <= range.y, std::string(name) + " is [min, max]");
    return range;
}

// Fills the fields that belong to the type it reads and leaves the others at Collider's defaults,
// so a box still carries a radius of 0.5 that means nothing for it.
CatchableKind::Collider ReadCollider(const Json& json) {
    CatchableKind::Collider collider;
    const std::string type = json.at("type").get<std::string>();
    if (type == "circle") {
        collider.type = CatchableKind::Collider::Type::Circle;
        collider.radius = CheckedFloat(json.at("radius"), "collider radius", kSmallestLength, kLargestLength);
    } else if (type == "box") {
        collider.type = CatchableKind::Collider::Type::Box;
        collider.size = {CheckedFloat(json.at("width"), "collider width", kSmallestLength, kLargestLength),
                         CheckedFloat(json.at("height"), "collider height", kSmallestLength, kLargestLength)};
    } else if (type == "polygon") {
        collider.type = CatchableKind::Collider::Type::Polygon;
        const Json& points = json.at("points");
        // The upper bound is checked before the loop, so an oversized list is refused without
        // copying its points.
        Require(points.is_array() && points.size() <= kMostPolygonPoints, "a polygon has at most 256 points");
        for (const Json& point : points) {
            collider.points.push_back(Pair(point, "a polygon point", -kLargestLength, kLargestLength));
        }
        Require(collider.points.size() >= 3, "a polygon needs three points or more");
    } else {
        throw std::invalid_argument("unknown collider type '" + type + "'");
    }
    return collider;
}

/// [min, max] within the limits, or `fallback` when the key is missing.
Engine::Vector2 RangeOr(const Json& json, const char* key, Engine::Vector2 fallback, float lowest, float highest) {
    // The key is looked for first because operator[] on a const JSON object is undefined for a
    // missing key. The fallback is returned as it is, not checked against the limits.
    if (!json.contains(key)) {
        return fallback;
    }
    // With dartTurn's limits of 0 and 180, [20, 90] passes, [20, 200] throws naming dartTurn[1],
    // and [90, 20] gets through here but fails the order check below.
    const Engine::Vector2 range = Pair(json[key], key, lowest, highest);
    Require(range.x <= range.y, std::string(key) + " is [min, max]");
    return range;
}

// Each field's own default is passed as its fallback, so the empty object that ReadMovement
// supplies when there is no "traits" gives back the default MovementTraits unchanged.
Mechanics::GamePlay::MovementTraits ReadTraits(const Json& json) {
    Mechanics::GamePlay::MovementTraits traits;
    traits.pauseEvery = RangeOr(json, "pauseEvery", traits.pauseEvery, 0.0f, kLongestSeconds);
    traits.pauseLength = RangeOr(json, "pauseLength", traits.pauseLength, 0.0f, kLongestSeconds);
    traits.boltAfterPause = CheckedFloatOr(json, "boltAfterPause", traits.boltAfterPause, 0.0f, 1.0f);
    traits.dartEvery = RangeOr(json, "dartEvery", traits.dartEvery, 0.0f, kLongestSeconds);
    traits.dartLength = RangeOr(json, "dartLength", traits.dartLength, 0.0f, kLongestSeconds);
    traits.dartSpeed = RangeOr(json, "dartSpeed", traits.dartSpeed, 0.0f, kFastestPace);
    traits.dartTurn = RangeOr(json, "dartTurn", traits.dartTurn, 0.0f, 180.0f);
    traits.hideChance = CheckedFloatOr(json, "hideChance", traits.hideChance, 0.0f, 1.0f);
    traits.hideLength = RangeOr(json, "hideLength", traits.hideLength, 0.0f, kLongestSeconds);
    traits.peekDistance = CheckedFloatOr(json, "peekDistance", traits.peekDistance, 0.0f, kLargestLength);
    traits.fleeRadius = CheckedFloatOr(json, "fleeRadius", traits.fleeRadius, 0.0f, kLargestLength);
    traits.weaveAngle = CheckedFloatOr(json, "weaveAngle", traits.weaveAngle, 0.0f, 90.0f);
    traits.weaveRate = CheckedFloatOr(json, "weaveRate", traits.weaveRate, 0.0f, kFastestWeave);
    return traits;
}

CatchableKind::Movement ReadMovement(const Json& json) {
    CatchableKind::Movement movement;
    movement.baseMoveSpeed = CheckedFloatOr(json, "baseMoveSpeed", movement.baseMoveSpeed, 0.0f, kFastestMove);
    // The one movement value that may be negative: its limits run from -36000 to 36000 degrees a
    // second.
    movement.baseRotationSpeed =
        CheckedFloatOr(json, "baseRotationSpeed", movement.baseRotationSpeed, -kFastestTurn, kFastestTurn);
    if (json.contains("rangeOfMoveTargetsUpdates")) {
        movement.rangeOfMoveTargetsUpdates =
            SecondsRange(json["rangeOfMoveTargetsUpdates"], "rangeOfMoveTargetsUpdates");
    }
    movement.turnAngleLimit = CheckedFloatOr(json, "turnAngleLimit", movement.turnAngleLimit, 0.0f, 180.0f);
    movement.delayAfterZoneLeave =
        CheckedFloatOr(json, "delayAfterZoneLeave", movement.delayAfterZoneLeave, 0.0f, kLongestSeconds);
    movement.traits = ReadTraits(json.value("traits", Json::object()));
    return movement;
}

// Builds a kind without its guid, which Parse sets once it knows the name is not taken. Keys read
// with at() are required and throw when missing; optional ones leave CatchableKind's defaults in
// place.
CatchableKind ReadKind(const Json& entry) {
    CatchableKind kind;
    kind.kind = entry.at("kind").get<std::string>();
    Require(!kind.kind.empty(), "a kind needs a name");

    const Json& pixels = entry.at("spritePixels");
    Require(pixels.is_array() && pixels.size() == 2, "spritePixels is [width, height]");
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = kind.kind;
    sprite->path = entry.at("sprite").get<std::string>();
    sprite->pixelWidth = CheckedInteger(pixels[0], "spritePixels[0]", 1, kLargestPicture);
    sprite->pixelHeight = CheckedInteger(pixels[1], "spritePixels[1]", 1, kLargestPicture);
    const float worldHeight = CheckedFloat(entry.at("worldHeight"), "worldHeight", kSmallestLength, kLargestLength);
    // The scale follows from the height alone: 512 pixels over a worldHeight of 2 give 256 pixels
    // per unit, and a picture 256 pixels wide is then 1 unit wide.
    sprite->pixelsPerUnit = static_cast<float>(sprite->pixelHeight) / worldHeight;
    kind.sprite = sprite;

    kind.collider = ReadCollider(entry.at("collider"));
    kind.movement = ReadMovement(entry.value("movement", Json::object()));
    // A sound that cannot be read throws out of this loop and drops the whole kind, not just that
    // sound.
    for (const Json& sound : entry.value("sounds", Json::array())) {
        kind.sounds.push_back(ReadSound(sound, CatchableKind::kSqueakSounds));
    }
    if (entry.contains("catchSound")) {
        kind.catchSound = ReadSound(entry["catchSound"], CatchableKind::kCatchSounds);
    }
    if (entry.contains("soundDelayRange")) {
        kind.soundDelayRange = SecondsRange(entry["soundDelayRange"], "soundDelayRange");
    }
    // Zero is accepted, but the key must be there: leaving it out drops the entry.
    kind.poolCapacity =
        CheckedInteger(entry.at("poolCapacity"), "poolCapacity", 0, Mechanics::Pools::Pool::kLargestCapacity);
    return kind;
}

} // namespace

// Compares names exactly and returns null when none matches. The pointer leads into `kinds`, so it
// must not be kept across a change to that vector.
const CatchableKind* CatchableCatalogue::Find(const std::string& kind) const {
    for (const CatchableKind& entry : kinds) {
        if (entry.kind == kind) {
            return &entry;
        }
    }
    return nullptr;
}

CatchableCatalogue CatchableCatalogue::Load(const std::filesystem::path& assetsFolder,
                                            std::map<std::string, Mechanics::Guid::GuidAssetRef>& identities) {
    const std::filesystem::path file = assetsFolder / "catchables.json";
    const Services::Result<std::string> text = ReadAssetText(file);
    // The error is wrapped in a Result again so that ValueOrReported logs it once and gives an
    // empty catalogue.
    return text ? Parse(*text, file, identities) : ValueOrReported<CatchableCatalogue>(text.error(), file, kWhat);
}

CatchableCatalogue CatchableCatalogue::Parse(std::string_view text, const std::filesystem::path& file,
                                             std::map<std::string, Mechanics::Guid::GuidAssetRef>& identities) {
    CatchableCatalogue catalogue;
    // The operator[] on the const document below relies on this check, as it needs "catchables" to
    // exist.
    const auto withAList = [](Json read) {
        Require(read.is_object() && read.contains("catchables") && read["catchables"].is_array(),
                "\"catchables\" is a list");
        return read;
    };
    const Json document = ValueOrReported(ParseAssetText<Json>(text, withAList), file, kWhat);
    // Null marks a failure that is already logged: a file holding a bare null does not get here as
    // such, because withAList refuses anything but an object.
    if (document.is_null()) {
        return catalogue;
    }
    ForEachAssetEntry(document["catchables"], file, kWhat, [&](const Json& entry) {
        CatchableKind kind = ReadKind(entry);
        // The first readable description of a kind stays and later ones are left out. An earlier
        // entry that failed to read is not in the list, so it does not block a later one of the
        // same name.
        if (catalogue.Find(kind.kind)) {
            throw std::invalid_argument("kind '" + kind.kind + "' is described twice");
        }
        // Asked for after the checks above, so that a refused entry adds no identity to the
        // caller's map.
        kind.guid = IdentityOf(identities, kind.kind);
        catalogue.kinds.push_back(std::move(kind));
    });
    return catalogue;
}

} // namespace Game

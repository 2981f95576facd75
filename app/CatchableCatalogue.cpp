/*
 * Builds the list of catchable kinds out of catchables.json, one entry at a time. Load gets a
 * document whose list has been checked, and ReadKind makes a kind of each entry with the help of
 * the collider, movement and sound readers. Those throw on a value they cannot use, and Load
 * catches around each single entry, so a bad one is logged and the rest stay. The map of
 * identities is shared with the caller and is touched only once an entry has been read and found
 * unique.
 */
#include "app/CatchableCatalogue.h"

#include "app/AssetFile.h"
#include "platform/engine/Log.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game {
namespace {

using Json = nlohmann::json;

void Require(bool condition, const char* what) {
    if (!condition) {
        throw std::invalid_argument(what);
    }
}

Engine::Vector2 Pair(const Json& json, const char* what) {
    Require(json.is_array() && json.size() == 2, what);
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

Engine::Vector2 Range(const Json& json, const char* what) {
    const Engine::Vector2 range = Pair(json, what);
    // Equal ends pass, so [2, 2] stands for one fixed value, while [3, 1] throws.
    Require(range.x <= range.y, what);
    return range;
}

CatchableKind::Collider ReadCollider(const Json& json) {
    CatchableKind::Collider collider;
    const std::string type = json.at("type").get<std::string>();
    if (type == "circle") {
        collider.type = CatchableKind::Collider::Type::Circle;
        collider.radius = json.at("radius").get<float>();
        Require(collider.radius > 0.0f, "a circle needs a radius above 0");
    } else if (type == "box") {
        collider.type = CatchableKind::Collider::Type::Box;
        collider.size = {json.at("width").get<float>(), json.at("height").get<float>()};
        Require(collider.size.x > 0.0f && collider.size.y > 0.0f, "a box needs a width and height above 0");
    } else if (type == "polygon") {
        collider.type = CatchableKind::Collider::Type::Polygon;
        for (const Json& point : json.at("points")) {
            collider.points.push_back(Pair(point, "a polygon point is [x, y]"));
        }
        // Counted after the points are read, so a malformed point is reported before a short list
        // is.
        Require(collider.points.size() >= 3, "a polygon needs three points or more");
    } else {
        throw std::invalid_argument("unknown collider type '" + type + "'");
    }
    return collider;
}

CatchableKind::Movement ReadMovement(const Json& json) {
    CatchableKind::Movement movement;
    // The field's own initial value serves as the fallback: a key that is absent changes nothing,
    // but one that is present with the wrong type throws.
    movement.baseMoveSpeed = json.value("baseMoveSpeed", movement.baseMoveSpeed);
    movement.baseRotationSpeed = json.value("baseRotationSpeed", movement.baseRotationSpeed);
    // Looked up first, because indexing a const document with a key it lacks is undefined.
    if (json.contains("rangeOfMoveTargetsUpdates")) {
        movement.rangeOfMoveTargetsUpdates =
            Range(json["rangeOfMoveTargetsUpdates"], "rangeOfMoveTargetsUpdates is [min, max]");
    }
    movement.turnAngleLimit = json.value("turnAngleLimit", movement.turnAngleLimit);
    movement.delayAfterZoneLeave = json.value("delayAfterZoneLeave", movement.delayAfterZoneLeave);
    return movement;
}

CatchableKind ReadKind(const Json& entry) {
    CatchableKind kind;
    kind.kind = entry.at("kind").get<std::string>();
    Require(!kind.kind.empty(), "a kind needs a name");

    const Engine::Vector2 pixels = Pair(entry.at("spritePixels"), "spritePixels is [width, height]");
    const float worldHeight = entry.at("worldHeight").get<float>();
    // All three must pass before the scale is worked out below, where worldHeight is the divisor.
    Require(pixels.x > 0.0f && pixels.y > 0.0f && worldHeight > 0.0f, "the sprite's size must be above 0");
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = kind.kind;
    sprite->path = entry.at("sprite").get<std::string>();
    sprite->pixelWidth = static_cast<int>(pixels.x);
    sprite->pixelHeight = static_cast<int>(pixels.y);
    // The height alone sets the scale and the width follows: 256 by 128 pixels with a worldHeight
    // of 2 gives 64 pixels per unit, so the picture is 4 units wide.
    sprite->pixelsPerUnit = pixels.y / worldHeight;
    kind.sprite = sprite;

    kind.collider = ReadCollider(entry.at("collider"));
    // An entry without "movement" reads an empty object, which leaves each field at its default.
    kind.movement = ReadMovement(entry.value("movement", Json::object()));
    for (const Json& sound : entry.value("sounds", Json::array())) {
        kind.sounds.push_back(ReadSound(sound, CatchableKind::kSqueakSounds));
    }
    if (entry.contains("catchSound")) {
        kind.catchSound = ReadSound(entry["catchSound"], CatchableKind::kCatchSounds);
    }
    if (entry.contains("soundDelayRange")) {
        kind.soundDelayRange = Range(entry["soundDelayRange"], "soundDelayRange is [min, max]");
    }
    kind.poolCapacity = entry.at("poolCapacity").get<int>();
    Require(kind.poolCapacity >= 0, "poolCapacity cannot be negative");
    return kind;
}

} // namespace

// The pointer leads into the kinds vector, so it holds only until that vector grows or goes away.
// Names are compared exactly, and null means that no kind has the name.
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
    CatchableCatalogue catalogue;
    const std::filesystem::path file = assetsFolder / "catchables.json";
    const Json document = ReadAssetFile<Json>(file, "Catchable catalogue", [](Json read) {
        Require(read.at("catchables").is_array(), "\"catchables\" is a list");
        return read;
    });
    // A null document has no list to walk, so the catalogue is returned empty.
    if (document.is_null()) {
        return catalogue;
    }
    int index = 0;
    for (const Json& entry : document["catchables"]) {
        try {
            CatchableKind kind = ReadKind(entry);
            if (catalogue.Find(kind.kind)) {
                throw std::invalid_argument("kind '" + kind.kind + "' is described twice");
            }
            // Comes after the duplicate check, and while the name is still in place: the next line
            // moves the kind away.
            kind.guid = IdentityOf(identities, kind.kind);
            catalogue.kinds.push_back(std::move(kind));
        } catch (const std::exception& error) {
            Engine::Log::Error("Catchable catalogue " + file.string() + ": entry " + std::to_string(index) +
                               " left out: " + error.what());
        }
        // Stands outside the try, so entries left out are counted too. If the second of three
        // fails, the log says entry 1 and the third is still entry 2, its place in the file.
        ++index;
    }
    return catalogue;
}

} // namespace Game

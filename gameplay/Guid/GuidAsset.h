#pragma once

#include "platform/engine/Asset.h"

#include <string>
#include <utility>

namespace Game::Mechanics::Guid {

/// An identity token: names a kind of catchable (and its pool) or a level.
/// Two references are the same identity only when they are the same asset;
/// the name is a label for people and never compared.
class GuidAsset {
public:
    explicit GuidAsset(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

using GuidAssetRef = Engine::Asset<GuidAsset>;

} // namespace Game::Mechanics::Guid

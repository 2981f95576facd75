#pragma once

#include "platform/engine/Component.h"
#include "platform/services/RuntimePlatform.h"

#include <vector>

/// Keeps its scene object only on the listed platforms (a Sign in with
/// Apple button on Apple devices, say): when it is created on any other
/// platform, or with an empty list, it deactivates its object.
class ShowOnlyTargetPlatform final : public Engine::Component {
public:
    // Authored.
    std::vector<Services::RuntimePlatform> targetPlatforms;

protected:
    void OnCreated() override;
};

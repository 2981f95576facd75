#pragma once

#include "platform/engine/Component.h"

namespace Engine {

class Container;

/// A scene's composition root. When a scene loads, every installer in it
/// binds its instances before anything is injected or created.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace Engine

#pragma once

#include <memory>

namespace Engine::Sdl {

/// SDL itself, with its fonts: started once for the life
/// of the backend and shut down after everything made with it is gone.
class SdlContext {
public:
    /// Starts SDL's video and events; nullptr, with the reason logged, when
    /// there is no display to open (or the libraries will not start).
    static std::unique_ptr<SdlContext> Start();
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

private:
    SdlContext() = default;
};

} // namespace Engine::Sdl

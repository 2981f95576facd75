#pragma once

namespace Engine::Sdl {

/// Whether the game may start threads of its own. A web page has none (it
/// would need cross-origin isolation headers, which a plain static host
/// does not send): there the work a desktop hands to a worker is done on
/// the main thread, when it is needed.
#if defined(__EMSCRIPTEN__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

} // namespace Engine::Sdl

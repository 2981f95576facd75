#include "platform/sdl/AlsaMessages.h"

namespace Engine::Sdl {

// A browser plays through Web Audio: there is no ALSA to quiet, and a page
// cannot open libraries.
void SendAlsaMessagesToTheLog() {}

} // namespace Engine::Sdl

#pragma once

namespace Engine::Sdl {

/// ALSA, which SDL may try for sound, writes its own complaints straight to
/// the console ("ALSA lib confmisc.c:855:(parse_card) cannot find card '0'"
/// on a machine without a sound card). From this call on they go to the
/// game's log instead, as ordinary lines. Nothing happens where the machine
/// has no ALSA library; safe to call more than once.
void SendAlsaMessagesToTheLog();

} // namespace Engine::Sdl

#pragma once

namespace Engine::Web {

/// Whether the browser has a network (navigator.onLine): false means
/// certainly offline; true only that some network is there.
bool BrowserIsOnline();

} // namespace Engine::Web

/*
 * Writes seconds as minutes and seconds: 75.9 gives "1:15", negative input "0:00".
 */
#include "ui/PlayTimeText.h"

#include "platform/engine/StringFormat.h"

namespace Game::UI {

std::string PlayTimeText(float seconds) {
    const int whole = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    return Engine::Format("%d:%02d", whole / 60, whole % 60);
}

} // namespace Game::UI

#pragma once

#include <string>

namespace Game::UI {

/// A length of play in whole minutes and seconds, as the game shows it in
/// every language: "0:30", "15:00", "75:02" (seconds toward zero).
std::string PlayTimeText(float seconds);

} // namespace Game::UI

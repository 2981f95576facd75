#pragma once

#include <string>
#include <vector>

namespace Engine::Sdl {

/// The user's languages, most wanted first, as BCP 47 codes ("en-GB",
/// "fr"). English when the system names none (as under LANG=C).
std::vector<std::string> PreferredLocales();

} // namespace Engine::Sdl

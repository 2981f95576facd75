#pragma once

#include <initializer_list>
#include <string_view>

namespace Game::UI {

/// One reference of a component's Parts record, by its name.
struct RequiredPart {
    std::string_view name;
    bool present;
};

/// The one check of a component's Parts as it is made. A missing part is
/// a fault of whoever built the component: it is said once, in one line
/// ("FinishedMenu: missing parts: x2button, playButton"), instead of a
/// guard in every method, which then use their parts as given. Answers
/// whether every part is there.
bool CheckParts(std::string_view component, std::initializer_list<RequiredPart> parts);

} // namespace Game::UI

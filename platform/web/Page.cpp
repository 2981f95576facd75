/*
 * Wraps the page's JavaScript calls in C++ types, turning flags into 0 or 1 and strings into
 * null-terminated pointers.
 */
#include "platform/web/Page.h"

#include "platform/web/BrowserCalls.h"

namespace Engine::Web {

ScreenSize ViewportSize() {
    return {pounce_viewport_width(), pounce_viewport_height()};
}

ScreenInsets SafeInsets() {
    const auto inset = [](int side) { return static_cast<float>(pounce_safe_area_inset(side)); };
    // The sides are asked for as left, right, top, bottom, so the members of ScreenInsets must
    // stand in that order.
    return {inset(0), inset(1), inset(2), inset(3)};
}

void MarkPlaying(bool playing) {
    pounce_mark_playing(playing ? 1 : 0);
}

bool PageAsksVerbose() {
    return pounce_page_asks_verbose() != 0;
}

void ShowLanguage(const std::string& code, bool rightToLeft, const PageTexts& texts) {
    pounce_show_language(code.c_str(), rightToLeft ? 1 : 0, texts.fullScreenLabel.c_str(), texts.description.c_str());
}

} // namespace Engine::Web

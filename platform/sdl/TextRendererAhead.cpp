// Setting a screen's new texts on a worker while the caller draws what lies
// under them (TextRenderer::SetAhead).
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/Threads.h"

#include <algorithm>

namespace Engine::Sdl {

void TextRenderer::SetAhead(const std::vector<Request>& texts) {
    if constexpr (!kHasThreads) {
        return;
    }
    FinishAhead();
    std::vector<SetText> toSet;
    for (const Request& request : texts) {
        const bool asked = std::any_of(toSet.begin(), toSet.end(), [&](const SetText& set) {
            return set.text == request.text && set.style == request.style;
        });
        if (!request.text.empty() && !asked && !cache_.Holds(request.text, request.style)) {
            toSet.push_back({std::string(request.text), request.style, nullptr});
        }
    }
    if (toSet.size() < 2) {
        return; // one text alone is set when drawn: a thread would cost more than it spares
    }
    ahead_ = std::async(std::launch::async, [this, toSet = std::move(toSet)]() mutable {
        for (SetText& set : toSet) {
            set.surface = SetSurface(set.text, set.style);
        }
        return std::move(toSet);
    });
}

void TextRenderer::FinishAhead() {
    if (ahead_.valid()) {
        setAhead_ = ahead_.get();
    }
}

void TextRenderer::NextFrame() {
    // What was set ahead and not drawn after all is not kept.
    FinishAhead();
    setAhead_.clear();
    cache_.NextFrame();
}

} // namespace Engine::Sdl

#include "platform/web/WebShareSheet.h"

#include "platform/engine/Log.h"

#include <emscripten.h>

namespace Engine::Web {
namespace {

// The page's note (index.html) shows a text for a few seconds. A share the
// user cancels is not an error; any other failure falls back on copying.
EM_JS(void, ShareOrCopy, (const char* linkText, const char* noteText), {
    const link = UTF8ToString(linkText);
    const note = UTF8ToString(noteText);
    const show = (text) => {
        if (Module.showNote) {
            Module.showNote(text);
        }
    };
    const copy = () => {
        if (!navigator.clipboard) {
            show(link);
            return;
        }
        navigator.clipboard.writeText(link).then(() => show(note), () => show(link));
    };
    if (navigator.share && (!navigator.canShare || navigator.canShare({url : link}))) {
        navigator.share({url : link}).catch((error) => {
            if (error.name != "AbortError") {
                copy();
            }
        });
    } else {
        copy();
    }
});

} // namespace

void WebShareSheet::ShareLink(const std::string& link) {
    Log::Info("Sharing " + link);
    ShareOrCopy(link.c_str(), copiedNote_().c_str());
}

} // namespace Engine::Web

// The browser benchmark's baseline (bench/web/browser_bench.js): the least
// an emscripten page that draws every frame does, a WebGL canvas of the
// page's size cleared on each animation frame.

#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

EM_BOOL Clear(double, void*) {
    glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return EM_TRUE;
}

} // namespace

int main() {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    emscripten_set_canvas_element_size("#canvas", static_cast<int>(width), static_cast<int>(height));
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    emscripten_webgl_make_context_current(context);
    emscripten_request_animation_frame_loop(Clear, nullptr);
    EM_ASM(performance.mark("pounce-first-frame"));
    return 0;
}

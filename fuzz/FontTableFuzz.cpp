// The browser's table of installed faces (fonts/fonts.json under the assets folder, made by the build): any
// text gives faces or none, never a crash, and every face found is a file
// under the assets folder at a face number a collection can have.
#include "platform/sdl/FontTable.h"

#include "fuzz/FuzzTarget.h"

#include <array>

POUNCE_FUZZ_TARGET(input) {
    const std::filesystem::path assets = "/pounce/assets";
    Engine::Sdl::FontTable table(assets, input, "the fuzzed table");
    for (const char* family : {"Noto Sans", "Noto Sans Arabic", "Noto Sans CJK JP", "", "x"}) {
        for (const std::array<bool, 2> style : {std::array{false, false}, std::array{true, true}}) {
            const auto found = table.Find(family, style[0], style[1]);
            if (!found) {
                continue;
            }
            const std::filesystem::path file = std::filesystem::path(found->file).lexically_normal();
            const std::filesystem::path inside = file.lexically_relative(assets);
            Fuzz::Require(!inside.empty() && *inside.begin() != "..", "a face is a file under the assets folder");
            Fuzz::Require(found->index >= 0, "a face number a collection can have");
        }
    }
}

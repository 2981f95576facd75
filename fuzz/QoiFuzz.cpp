// A baked picture (a QOI file of the build's pictures folder): never a
// crash, a read out of bounds or a picture larger than its bytes can hold,
// and a picture that comes back is as its header says, the same whole as
// read a band of rows at a time.
#include "platform/sdl/Qoi.h"

#include "fuzz/FuzzTarget.h"

#include <cstring>
#include <vector>

namespace Qoi = Engine::Sdl::Qoi;

POUNCE_FUZZ_TARGET(input) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(input.data());
    const Qoi::Decoded whole = Qoi::Decode(data, input.size());
    Qoi::Reader reader(data, input.size());
    Fuzz::Require(!whole.pixels || reader.FileHeader(), "a decoded picture has a header");
    if (!whole.pixels) {
        return;
    }
    const Qoi::Header header = *reader.FileHeader();
    Fuzz::Require(whole.pixels->w == header.width && whole.pixels->h == header.height && whole.opaque == header.opaque,
                  "the picture is as its header says");
    Fuzz::Require(static_cast<double>(header.width) * header.height <= 62.0 * static_cast<double>(input.size()),
                  "no picture larger than its bytes can hold");
    const std::size_t pitch = static_cast<std::size_t>(header.width) * 4;
    std::vector<std::uint8_t> band(pitch * 3);
    for (int row = 0; row < header.height; row += 3) {
        const int rows = header.height - row < 3 ? header.height - row : 3;
        Fuzz::Require(reader.ReadRows(band.data(), static_cast<int>(pitch), rows), "the rows read as the whole did");
        const auto* same = static_cast<const std::uint8_t*>(whole.pixels->pixels) + row * whole.pixels->pitch;
        for (std::size_t line = 0; line < static_cast<std::size_t>(rows); ++line) {
            Fuzz::Require(std::memcmp(band.data() + line * pitch,
                                      same + line * static_cast<std::size_t>(whole.pixels->pitch), pitch) == 0,
                          "the rows read as the whole did");
        }
    }
}

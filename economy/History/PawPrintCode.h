#pragma once

#include "economy/History/PawPrint.h"
#include "platform/services/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game::Mechanics::History {

/// The paw prints of a play as the history keeps them: a text of five
/// digits of base 64 ("A"-"Z", "a"-"z", "0"-"9", "-", "_") a print, 30 bits
/// holding x in 1024 steps, y in 2048 (the picture is portrait) and the time
/// in 512 steps of the play's `seconds`. A play's whole trail is about 2.5 kB,
/// so thirty of them keep the preferences file small.
class PawPrintCode {
public:
    PawPrintCode() = delete;

    static constexpr std::size_t kDigitsPerPrint = 5;

    /// Each print's place held to the picture and its time to the play.
    static std::string Encode(const std::vector<PawPrint>& prints, float seconds);
    /// An Error for a text that no Encode wrote: a length that is no whole
    /// number of prints, more than `mostPrints` of them, or a character
    /// outside the digits. The times come back in steps of `seconds`.
    static Services::Result<std::vector<PawPrint>> Decode(std::string_view text, float seconds, std::size_t mostPrints);
};

} // namespace Game::Mechanics::History

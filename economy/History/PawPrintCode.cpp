/*
 * Packs each paw print into a 30-bit number, x in the top bits, then y, then the time, and writes
 * that number as five digits, highest first. Encode and Decode share the bit widths and the digit
 * table, so changing either makes texts already stored read differently. The text holds the time
 * only as a share of the play, so Decode must be given the same `seconds` that Encode had.
 */
#include "economy/History/PawPrintCode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Game::Mechanics::History {
namespace {

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kDigitBits = 6;
constexpr int kXBits = 10;
constexpr int kYBits = 11;
constexpr int kTimeBits = 9;
// 10 + 11 + 9 bits fill 5 digits of 6 bits exactly, so Decode needs no range check on the packed
// number.
static_assert(kXBits + kYBits + kTimeBits == kDigitBits * static_cast<int>(PawPrintCode::kDigitsPerPrint),
              "every text of whole prints is some prints");

// The highest step, 1023 for 10 bits: dividing by it rather than by 1024 lets both 0 and 1 come
// back exactly.
constexpr std::uint32_t Steps(int bits) {
    return (1u << bits) - 1u;
}

/// `fraction` of the way up, in the steps of `bits`.
std::uint32_t Quantised(float fraction, int bits) {
    // NaN would pass through the clamp, so it is caught first; an infinity becomes 0 too, not 1.
    const float held = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    // Rounds to the nearest step: 0.5 in 10 bits is 511.5, stored as 512. Read back as 512 / 1023
    // it rounds to 512 again, so places do not drift when the history is loaded and stored anew.
    return static_cast<std::uint32_t>(std::lround(held * static_cast<float>(Steps(bits))));
}

float Fraction(std::uint32_t steps, int bits) {
    return static_cast<float>(steps) / static_cast<float>(Steps(bits));
}

int DigitValue(char digit) {
    // Stops at 64, before the array's closing zero, which would otherwise make a zero character in
    // the text a valid digit.
    const char* found = std::find(kDigits, kDigits + 64, digit);
    return found == kDigits + 64 ? -1 : static_cast<int>(found - kDigits);
}

} // namespace

std::string PawPrintCode::Encode(const std::vector<PawPrint>& prints, float seconds) {
    std::string text;
    text.reserve(prints.size() * kDigitsPerPrint);
    for (const PawPrint& print : prints) {
        const float when = seconds > 0.0f ? print.seconds / seconds : 0.0f;
        const std::uint32_t packed = (Quantised(print.x, kXBits) << (kYBits + kTimeBits)) |
                                     (Quantised(print.y, kYBits) << kTimeBits) | Quantised(when, kTimeBits);
        for (int digit = static_cast<int>(kDigitsPerPrint) - 1; digit >= 0; --digit) {
            // With x and y 0 and the time at its last step, `packed` is 511 = 7 * 64 + 63, written
            // "AAAH_".
            text += kDigits[(packed >> (digit * kDigitBits)) & 0x3Fu];
        }
    }
    return text;
}

Services::Result<std::vector<PawPrint>> PawPrintCode::Decode(std::string_view text, float seconds,
                                                             std::size_t mostPrints) {
    if (text.size() % kDigitsPerPrint != 0) {
        return Services::Error{"no whole number of paw prints"};
    }
    // Checked before the reserve, so an overlong text costs no memory.
    if (text.size() / kDigitsPerPrint > mostPrints) {
        return Services::Error{"more paw prints than a play keeps"};
    }
    std::vector<PawPrint> prints;
    prints.reserve(text.size() / kDigitsPerPrint);
    for (std::size_t at = 0; at < text.size(); at += kDigitsPerPrint) {
        std::uint32_t packed = 0;
        for (std::size_t digit = 0; digit < kDigitsPerPrint; ++digit) {
            const int value = DigitValue(text[at + digit]);
            if (value < 0) {
                return Services::Error{"a character outside the paw prints' digits"};
            }
            packed = (packed << kDigitBits) | static_cast<std::uint32_t>(value);
        }
        prints.push_back({Fraction(packed >> (kYBits + kTimeBits), kXBits),
                          Fraction((packed >> kTimeBits) & Steps(kYBits), kYBits),
                          Fraction(packed & Steps(kTimeBits), kTimeBits) * std::max(seconds, 0.0f)});
    }
    return prints;
}

} // namespace Game::Mechanics::History

#include "tests/e2e/GameProcess.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Testing::GameProcess;

/// Every sample of the raw 16-bit output SDL's disk driver wrote.
std::vector<std::int16_t> Samples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        samples.push_back(sample);
    }
    return samples;
}

// The game mixes as SDL_mixer opens the device: 16-bit stereo at 44.1 kHz.
// The play runs faster than real time while the disk driver takes the mix
// at its real pace, so the play's sounds crowd closer together than on a
// device: every kind is at its most voices far more often, a harder check.
TEST(SoundMixTest, ThePlaysMixedSoundNeverReachesFullScale) {
    GameProcess game;
    const std::filesystem::path output = game.Folder() / "mix.raw";
    const Testing::ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    const Testing::ScopedEnvironment file("SDL_DISKAUDIOFILE", output.c_str());
    std::ofstream(game.Folder() / "mix.script") << "0.3 tap \"Accept Button\"\n"
                                                   "2.5 tap \"Level Tile\"\n"
                                                   "2.8 tap \"Targets Slider\" 0.99 0.5\n"  // 10 targets
                                                   "2.9 tap \"Duration Slider\" 0.99 0.5\n" // endless
                                                   "3.2 tap \"Play Button\"\n"
                                                   "3.3 paw every 0.25\n"
                                                   "93.3 paw stop\n"
                                                   // The cat lock is on: a hold, then the gate's dots.
                                                   "93.5 hold \"Pause Button\" 2.2\n"
                                                   "95.9 tap \"Gate Dot 1\"\n"
                                                   "96.1 tap \"Gate Dot 2\"\n"
                                                   "96.3 tap \"Gate Dot 3\"\n"
                                                   "96.6 hold \"Quit Button\" 2.2\n"
                                                   "99.0 tap \"Gate Dot 1\"\n"
                                                   "99.2 tap \"Gate Dot 2\"\n"
                                                   "99.4 tap \"Gate Dot 3\"\n"
                                                   "99.7 hold \"No Thanks Button\" 2.2\n"
                                                   "102.1 tap \"Gate Dot 1\"\n"
                                                   "102.3 tap \"Gate Dot 2\"\n"
                                                   "102.5 tap \"Gate Dot 3\"\n"
                                                   "104.5 screenshot end.png\n";
    ASSERT_EQ(game.Run({"--offscreen", "--seed", "3", "--script", "mix.script"}), 0) << game.Output();

    const std::vector<std::int16_t> samples = Samples(output);
    ASSERT_GT(samples.size(), 44100u * 2 * 5) << "at least five seconds of sound";
    int peak = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    const double peakDb = 20.0 * std::log10(std::max(peak, 1) / 32768.0);
    EXPECT_LT(peak, 32767) << "a sample at full scale: the mix clipped (peak " << peakDb << " dBFS)";
    EXPECT_GT(peak, 32768 / 8) << "hardly any sound was mixed (peak " << peakDb << " dBFS)";
    RecordProperty("peak_dBFS", std::to_string(peakDb));
}

} // namespace

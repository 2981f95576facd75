#include "platform/engine/AudioOutput.h"

#include "platform/engine/Clock.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Engine::AudioClip;
using Engine::AudioOutput;

TEST(SilentAudioOutputTest, AVoicePlaysForItsClipsLengthAndNoLaterVoiceAnswersToIt) {
    Engine::Clock clock;
    Engine::SilentAudioOutput output(clock);
    const AudioClip shortClip{"short", "short.wav", 0.1f, "squeak"};
    const AudioClip longClip{"long", "long.wav", 1.0f, "squeak"};

    std::vector<AudioOutput::Voice> voices;
    for (int i = 0; i < 40; ++i) { // more at once than the first slots
        voices.push_back(output.Play(i % 2 ? longClip : shortClip, 1.0f));
    }
    output.Stop(voices[1]);
    clock.Advance(0.5f);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(output.IsPlaying(voices[static_cast<std::size_t>(i)]), i % 2 == 1 && i != 1) << i;
    }
    // New voices take the slots of stopped and ended ones; the old names stay silent.
    std::vector<AudioOutput::Voice> later;
    for (int i = 0; i < 21; ++i) {
        later.push_back(output.Play(longClip, 1.0f));
    }
    for (int i = 0; i < 40; i += 2) {
        EXPECT_FALSE(output.IsPlaying(voices[static_cast<std::size_t>(i)]));
        output.Stop(voices[static_cast<std::size_t>(i)]); // stops nothing now
    }
    for (const AudioOutput::Voice voice : later) {
        EXPECT_TRUE(output.IsPlaying(voice));
    }
    clock.Advance(1.0f);
    EXPECT_FALSE(output.IsPlaying(later.front()));

    // Voices coming and going as squeaks do: nothing allocated once warm.
    auto squeaks = [&] {
        for (int round = 0; round < 100; ++round) {
            for (int i = 0; i < 30; ++i) {
                output.Play(shortClip, 1.0f);
            }
            clock.Advance(0.2f);
        }
    };
    squeaks();
    const Testing::AllocationCounter counter;
    squeaks();
    EXPECT_EQ(counter.Count(), 0u);
}

} // namespace

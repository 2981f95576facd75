/*
 * Plays clips through a mixer whose output only records, so a test can read which clips reached
 * the device, how loud, and how many still sound. A mix set for a kind gives its volume and the
 * number of its voices that may sound at once, and the mixer's own volume scales that. At volume
 * zero or with no output set, a voice is timed by the clock instead, which is why those tests
 * advance the clock by hand.
 */
#include "platform/engine/AudioMixer.h"

#include "platform/engine/Clock.h"
#include "tests/support/RecordingAudioOutput.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

using Engine::AudioClip;
using Engine::AudioMixer;

AudioClip Clip(const std::string& path, const std::string& kind, float length = 0.5f) {
    return {path, path, length, kind};
}

class AudioMixerTest : public ::testing::Test {
protected:
    AudioMixerTest() { mixer.SetOutput(&device); }

    Engine::Clock clock;
    Testing::RecordingAudioOutput device;
    // Declared after the clock and the device, so it is built from a finished clock and destroyed
    // before either of them.
    AudioMixer mixer{clock};
};

TEST_F(AudioMixerTest, EachKindPlaysAtTheVolumeOfItsMix) {
    mixer.SetMix("catch", {0.5f, 0});
    // A mix may ask for more than full volume; 3.0 must reach the device as 1.0.
    mixer.SetMix("loud", {3.0f, 0});
    mixer.Play(Clip("catch.wav", "catch"));
    mixer.Play(Clip("other.wav", "unmixed"));
    mixer.Play(Clip("loud.wav", "loud"));
    ASSERT_EQ(device.played.size(), 3u);
    EXPECT_EQ(device.played[0].volume, 0.5f);
    EXPECT_EQ(device.played[1].volume, 1.0f) << "a kind without a mix plays as recorded";
    EXPECT_EQ(device.played[2].volume, 1.0f) << "never above full volume";
}

TEST_F(AudioMixerTest, AnAssetPlaysWhenSetAndAnUnsetOneIsSilence) {
    // An asset that points at no clip must be accepted and must not reach the device.
    mixer.Play(Engine::AudioClipAsset());
    EXPECT_TRUE(device.played.empty());
    mixer.Play(std::make_shared<const AudioClip>(Clip("click.wav", "click")));
    ASSERT_EQ(device.played.size(), 1u);
    EXPECT_EQ(device.played[0].path, "click.wav");
}

TEST_F(AudioMixerTest, AKindWithAllItsVoicesSoundingStopsItsOldestForANewOne) {
    // The second number is the most squeaks at once. The 0 in the other tests' mixes does not mute
    // a kind.
    mixer.SetMix("squeak", {0.3f, 2});
    const auto first = mixer.Play(Clip("a.wav", "squeak"));
    const auto second = mixer.Play(Clip("b.wav", "squeak"));
    const auto other = mixer.Play(Clip("catch.wav", "catch"));
    // a and b fill both places, so c must stop a. The catch started in between is not counted with
    // the squeaks, which leaves b, c and the catch: three.
    const auto third = mixer.Play(Clip("c.wav", "squeak"));
    EXPECT_FALSE(mixer.IsPlaying(first)) << "the oldest squeak made room";
    EXPECT_TRUE(mixer.IsPlaying(second));
    EXPECT_TRUE(mixer.IsPlaying(third));
    EXPECT_TRUE(mixer.IsPlaying(other)) << "other kinds are left alone";
    EXPECT_EQ(device.Sounding(), 3);

    device.EndAll(); // finished voices no longer count
    // Both places are free again, so d and e sound together.
    mixer.Play(Clip("d.wav", "squeak"));
    mixer.Play(Clip("e.wav", "squeak"));
    EXPECT_EQ(device.Sounding(), 2);
}

TEST_F(AudioMixerTest, TheOwnersVolumeScalesEveryNewVoiceAndIsHeldBetweenSilenceAndFullScale) {
    mixer.SetMix("catch", {0.5f, 0});
    const struct {
        float volume;
        float heard; // by a catch mixed at 0.5
    } cases[] = {{0.5f, 0.25f}, {1.0f, 0.5f}, {4.0f, 0.5f}, {0.01f, 0.005f}};
    // The mix's 0.5 is multiplied by the volume: 0.5 gives 0.25. A volume of 4.0 is held to 1.0
    // and gives 0.5, while 0.01 gives 0.005 and is not taken for silence.
    for (const auto& [volume, heard] : cases) {
        mixer.SetVolume(volume);
        mixer.Play(Clip("catch.wav", "catch"));
        ASSERT_FALSE(device.played.empty());
        EXPECT_FLOAT_EQ(device.played.back().volume, heard) << "at volume " << volume;
    }
}

TEST(AudioMixerVolumeTest, AtVolumeZeroItSilencesWhatSoundsAndTimesNewVoicesWithoutTheDevice) {
    // NaN fails every comparison, so a clamp written as plain less-than checks could let it
    // through; here it must read back as exactly 0.
    for (const float silence : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(silence);
        Engine::Clock clock;
        Testing::RecordingAudioOutput device;
        AudioMixer mixer{clock};
        mixer.SetOutput(&device);
        const auto sounding = mixer.Play(Clip("a.wav", "squeak"));
        mixer.SetVolume(silence);
        EXPECT_EQ(mixer.Volume(), 0.0f);
        EXPECT_FALSE(mixer.IsPlaying(sounding));
        EXPECT_EQ(device.Sounding(), 0);

        const auto quiet = mixer.Play(Clip("b.wav", "squeak", 0.5f));
        EXPECT_EQ(device.played.size(), 1u) << "nothing new reaches the device";
        EXPECT_TRUE(mixer.IsPlaying(quiet)) << "a silent voice still lasts its clip's length";
        // With no device playing b.wav, the clock alone can end it: 0.6 is past its 0.5 seconds.
        clock.Advance(0.6f);
        EXPECT_FALSE(mixer.IsPlaying(quiet));

        mixer.SetVolume(0.5f);
        mixer.Play(Clip("c.wav", "squeak"));
        // b.wav began in silence, so it does not reach the device even when the volume returns.
        EXPECT_EQ(device.Paths(), (std::vector<std::string>{"a.wav", "c.wav"}));
    }
}

TEST_F(AudioMixerTest, VoicesOnAnOutputThatGoesEnd) {
    const auto voice = mixer.Play(Clip("a.wav", "squeak"));
    // Without an output there is nothing left to sound the voice, so its handle must stop
    // answering.
    mixer.SetOutput(nullptr);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_TRUE(mixer.IsPlaying(mixer.Play(Clip("b.wav", "squeak")))) << "timed without a device";
}

} // namespace

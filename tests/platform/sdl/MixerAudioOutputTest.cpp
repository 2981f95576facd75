/*
 * Plays short clips through MixerAudioOutput and asks, voice by voice, whether they are still
 * sounding. With a device, a voice runs on the mixer's own playback in real time, so the first
 * test has to wait. Without one, the output times voices by the clock of the World it was given,
 * which the runner moves on in steps. Each test builds its own output after the fixture has set up
 * SDL and written a sound file.
 */
#include "platform/sdl/MixerAudioOutput.h"

#include "platform/engine/AudioClip.h"
#include "platform/headless/HeadlessRunner.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <chrono>
#include <thread>

namespace {

using Engine::AudioClip;
using Engine::Sdl::MixerAudioOutput;

class MixerAudioOutputTest : public ::testing::Test {
protected:
    MixerAudioOutputTest() {
        Testing::UseOffscreenSdl();
        Testing::WriteWav(assets.Path() / "catch.wav", 0.2);
    }

    // The path is relative to the assets folder. The length is what the clip claims and is not
    // read from the file; without a device it decides how long a voice lasts.
    static AudioClip Clip(std::string path, float length) { return {"clip", std::move(path), length, "clip"}; }

    Engine::LogCapture log;
    Testing::TempFolder assets;
    Engine::World world;
    Engine::Headless::HeadlessRunner runner{world};
};

TEST_F(MixerAudioOutputTest, PlaysAClipUntilItEndsOrIsStopped) {
    MixerAudioOutput audio(world.Time(), assets.Path());
    ASSERT_TRUE(audio.HasDevice()) << "the dummy device is always there";
    const auto first = audio.Play(Clip("catch.wav", 0.2f), 1.0f);
    const auto second = audio.Play(Clip("catch.wav", 0.2f), 1.0f);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));

    audio.Stop(first);
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second)) << "stopping one voice leaves the others";

    // The clip takes 0.2 seconds; the limit of 5 turns a voice that does not end into a failure
    // instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.IsPlaying(second) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(audio.IsPlaying(second)) << "a clip ends by itself";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MixerAudioOutputTest, ManyVoicesAtOnceAllPlay) {
    MixerAudioOutput audio(world.Time(), assets.Path());
    std::vector<Engine::AudioOutput::Voice> voices;
    // Forty is well above the eight channels SDL_mixer starts with, so the output has to provide
    // more for all the voices to be heard.
    for (int i = 0; i < 40; ++i) {
        voices.push_back(audio.Play(Clip("catch.wav", 0.2f), 1.0f));
    }
    for (const auto voice : voices) {
        EXPECT_TRUE(audio.IsPlaying(voice));
    }
}

TEST_F(MixerAudioOutputTest, AMissingSoundIsLoggedOnceAndNeverPlays) {
    MixerAudioOutput audio(world.Time(), assets.Path());
    const auto voice = audio.Play(Clip("sounds/nowhere.wav", 1.0f), 1.0f);
    // The same path fails a second time without adding a line.
    audio.Play(Clip("sounds/nowhere.wav", 1.0f), 1.0f);
    EXPECT_FALSE(audio.IsPlaying(voice));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].rfind("Sound sounds/nowhere.wav could not be loaded", 0), 0u) << log.Errors()[0];
}

// As the browser's sounds do, streamed in after the first frame.
TEST_F(MixerAudioOutputTest, ASoundWhoseFileArrivesLaterPlaysFromThen) {
    MixerAudioOutput audio(world.Time(), assets.Path());
    EXPECT_FALSE(audio.IsPlaying(audio.Play(Clip("late.wav", 0.2f), 1.0f)));
    Testing::WriteWav(assets.Path() / "late.wav", 0.2);
    // The earlier failure is not held against the path: a later Play looks for the file again and
    // finds it.
    EXPECT_TRUE(audio.IsPlaying(audio.Play(Clip("late.wav", 0.2f), 1.0f)));
    EXPECT_EQ(log.Errors().size(), 1u) << "the missing file said once, the arrival silent";
}

TEST_F(MixerAudioOutputTest, WithoutASoundDeviceTheGamePlaysOnSilentlyWithOneLine) {
    // Replaces the driver with a name SDL does not know. It has to happen before the output is
    // built, as that is when the device is opened.
    const Testing::ScopedEnvironment noDevice("SDL_AUDIODRIVER", "pounce-no-such-driver");
    MixerAudioOutput audio(world.Time(), assets.Path());
    EXPECT_FALSE(audio.HasDevice());
    ASSERT_EQ(log.Texts().size(), 1u);
    EXPECT_EQ(log.Texts()[0].rfind("No sound device, the game plays silently", 0), 0u) << log.Texts()[0];

    // Voices still last as long as their clips, in real time.
    const auto voice = audio.Play(Clip("catch.wav", 0.5f), 1.0f);
    // After 0.4 of the clip's 0.5 seconds the voice still counts as playing; the next 0.2 bring it
    // to 0.6, past the end.
    runner.StepSeconds(0.4, 0.1f);
    EXPECT_TRUE(audio.IsPlaying(voice));
    runner.StepSeconds(0.2, 0.1f);
    EXPECT_FALSE(audio.IsPlaying(voice));
    const auto stopped = audio.Play(Clip("catch.wav", 0.5f), 1.0f);
    // Stopping also works on a silent voice, well before its length has run out.
    audio.Stop(stopped);
    EXPECT_FALSE(audio.IsPlaying(stopped));
    // The line about the missing device remains the only one, however many clips are played.
    EXPECT_EQ(log.Texts().size(), 1u);
}

} // namespace

/*
 * Follows a tune from its text to sound: Score::Parse turns the text into timed notes, Synthesize
 * turns those into samples, and Audio plays clips by name. Peak measures stretches of samples for
 * the synthesizer tests. The device test captures the process's stderr and switches SDL's audio
 * driver, which is state of the whole process and is set to dummy again afterwards.
 */
#include "engine/audio/audio.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/score.h"
#include "engine/audio/synthesizer.h"
#include "support/game_test.h"

using namespace engine;
using testing::StartsWith;

namespace {

// Finds the largest absolute sample from one time up to but not including the other, over all
// channels. Seconds are cut to a whole frame before multiplying by the channel count, so the range
// starts on a frame's first channel. The end is limited to the samples there are, and an empty
// range gives 0.
int Peak(const Samples& samples, double from, double to) {
    const auto at = [](double seconds) { return static_cast<size_t>(seconds * audioSampleRate) * audioChannels; };
    int peak = 0;
    for (size_t i = at(from); i < std::min(at(to), samples.size()); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(Score, PlacesNotesChordsRestsAndPhrasesInTime) {
    const Score score = Score::Parse(R"(
        tempo 60  # a beat is a second
        instrument lead
        instrument bass
        phrase turn F#4:0.5 Bb4
        play lead turn*2 -:1 C4+E4 |
        play bass A2:2
        play bass A0)",
                                     "tune");
    std::vector<std::tuple<int, int, double, double>> notes;
    // Notes come in the order of the play lines, not of time. The lead's phrase fills seconds 0 to
    // 2 and its rest the third, so the chord starts at 3; the second bass line goes on at 2, where
    // the first one ended.
    for (const auto& note : score.notes) notes.emplace_back(note.instrument, note.pitch, note.start, note.length);
    const decltype(notes) expected = {{0, 66, 0, 0.5}, {0, 70, 0.5, 0.5}, {0, 66, 1, 0.5}, {0, 70, 1.5, 0.5},
                                      {0, 60, 3, 1},   {0, 64, 3, 1},     {1, 45, 0, 2},   {1, 21, 2, 1}};
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(score.length, 4);
}

TEST(Score, AMistakeNamesItsFileAndLine) {
    for (const std::string mistake :
         {"play a H4", "play a C", "play a C4:0", "play a C4:nan", "play b C4", "play a C4 C4 C4 |", "tempo 0", "tempo",
          "instrument b loud=1", "instrument b volume=9", "sing a C4", "play a C4:1000*1000", "play a :1",
          "play a *2"}) {
        EXPECT_THAT([&] { Score::Parse("instrument a\n\n" + mistake + "\nplay a C4", "tune"); },
                    testing::ThrowsMessage<ScoreError>(StartsWith("tune:3: ")))
            << mistake;
    }
    EXPECT_THROW(Score::Parse("", "tune"), ScoreError);
}

TEST(Synthesizer, ANoteSoundsAtItsPitchAndALoopCarriesItsTailRound) {
    const std::string tune = "tempo 60\ninstrument a volume=0.5 release=0.5\nplay a -:1 A4:1\n";
    const Samples once = Synthesize(Score::Parse(tune, "tune"));
    EXPECT_EQ(Peak(once, 0, 1), 0);
    // Half volume is half of the 16-bit peak: 0.5 * 32767 is about 16383.
    EXPECT_NEAR(Peak(once, 1, 2), 16383, 20);
    int rises = 0;
    const size_t second = static_cast<size_t>(audioSampleRate) * audioChannels;
    for (size_t i = second; i < 2 * second; i += audioChannels) {
        // Compares a sample with the one a frame earlier on the same channel, so a step from not
        // positive to positive counts one wave. A4 makes 440 of them in its second.
        rises += once[i - audioChannels] <= 0 && once[i] > 0;
    }
    EXPECT_EQ(rises, 440);

    const Samples looped = Synthesize(Score::Parse(tune + "loop", "tune"));
    // The loop is exactly its two beats long. The half second of release that follows them in the
    // single playing is laid over the start, where the rest leaves it alone, so both peaks agree.
    EXPECT_EQ(looped.size(), 2u * audioSampleRate * audioChannels);
    EXPECT_EQ(Peak(looped, 0, 0.5), Peak(once, 2, 2.5));
}

TEST(Synthesizer, EveryShippedScoreIsAudibleAndSoft) {
    const auto clips = Assets::List("Sound", ".score");
    // An empty list would let the loop pass without testing anything.
    ASSERT_FALSE(clips.empty());
    for (const std::string& clip : clips) {
        const Score score = Score::Parse(Assets::Read(clip + ".score").value(), clip);
        EXPECT_THAT(Peak(Synthesize(score), 0, score.length), testing::AllOf(testing::Gt(1000), testing::Lt(16384)))
            << clip;
    }
}

/// What the process writes to stderr while `action` runs.
template <class Action>
std::string Stderr(Action action) {
    // Text still buffered belongs to the old stderr and must leave before the descriptor is
    // switched. Switching the descriptor, not the stream, also catches what C libraries write.
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    action();
    // Without this flush, text buffered by the action would go to the restored stderr instead of
    // the capture.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string written;
    std::rewind(capture);
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) written += static_cast<char>(c);
    std::fclose(capture);
    return written;
}

// On a machine without a sound card the sound library's own complaints stay off the terminal; the game's one warning
// says it all. With a card the device opens and there is nothing to say.
TEST(AudioDevice, AMachineWithoutSoundSaysSoInOneLine) {
    SDL_setenv("SDL_AUDIODRIVER", "alsa", true);
    bool opened = false;
    const std::string written = Stderr([&] { opened = AudioDevice::Open() != nullptr; });
    // SDL reads the driver's name when audio starts, so the subsystem is closed before the tests
    // that follow get the dummy driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("ALSA lib")));
    if (!opened) {
        EXPECT_THAT(written, testing::HasSubstr("There is no sound output, so the game is silent"));
    }
}

using AudioTest = GameTest;

TEST_F(AudioTest, ABadScoreIsReportedAndTheMusicPlaysOn) {
    WriteAsset("Sound/broken.score", "instrument a\nplay a X9");
    EXPECT_TRUE(Audio::PlayMusic("Sound/bgm"));
    EXPECT_FALSE(Audio::PlayMusic("Sound/broken"));
    EXPECT_FALSE(Audio::PlayOneShot("Sound/absent"));
    // Neither failed call has replaced the music that was playing.
    EXPECT_EQ(Audio::Music(), "Sound/bgm");
    Play("expect error Sound/broken.score:2:\nexpect error Sound/absent.score");
}

}  // namespace

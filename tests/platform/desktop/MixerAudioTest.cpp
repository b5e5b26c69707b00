/*
 * Plays sounds through the mixer into a raw file and compares that recording with the samples of a
 * bank loaded by the test itself. The fixture names the driver and the file in the environment
 * before a test builds its MixerAudio, because SDL reads them when the device opens. Time is
 * measured by the growth of the file: wait watches it, and listen then reads back the whole
 * recording. matching finds how far a sound was reproduced, and peakOf judges loudness where an
 * exact comparison is not possible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <thread>

#include "platform/SoundFormat.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/local/DiskFiles.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace zorvane {
namespace {

using Samples = std::vector<std::int16_t>;

/// The mixer's headroom costs the last bits of each sample.
constexpr int Rounding = 8;

// Counts single values, not frames. The fraction is cut off before the channels are multiplied in,
// so an offset made with it falls on a whole frame.
constexpr std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * SoundFormat::Rate) * SoundFormat::Channels;
}

int peakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

bool alike(int a, int b) {
    return std::abs(a - b) <= Rounding;
}

/// How much of `heard`, from its first sound on, is `expected`.
std::size_t matching(const Samples& heard, const Samples& expected) {
    // Quieter values count as silence, which lines both sides up at their first clear sound,
    // however long the device ran before the event.
    const auto audible = [](int sample) { return std::abs(sample) >= 64; };
    const auto start = std::ranges::find_if(heard, audible);
    const auto expectedStart = std::ranges::find_if(expected, audible);
    // The count starts at the beginning of `expected`, so its skipped quiet lead-in is included
    // and a full match gives expected.size(). A recording that ends too early gives less.
    return std::mismatch(expectedStart, expected.end(), start, heard.end(), alike).first - expected.begin();
}

/// The music and an effect, with one of their two groups muted: the other is heard.
constexpr struct {
    const char* Muted;
    const char* Heard;
} OneGroupMuted[] = {{"BGMBus", "ending"}, {"SFXBus", "theme"}};

/// Plays into a file, many times faster than life, through SDL's disk driver.
class MixerAudioTest : public testing::Test {
protected:
    MixerAudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", tape.c_str(), true);
        // The driver pauses one millisecond between buffers instead of the time they would take to
        // play.
        setenv("SDL_DISKAUDIODELAY", "1", true);
    }
    // The environment outlives the fixture, so later tests in the same process would otherwise go
    // on using the disk driver.
    ~MixerAudioTest() override { setenv("SDL_AUDIODRIVER", "dummy", true); }

    void wait(double seconds) const {
        // What the driver has yet to write was mixed before now, and must not count.
        const auto size = std::filesystem::file_size(tape) + samplesIn(seconds + 0.1) * sizeof(std::int16_t);
        // There is no time limit here: the device must be open and running, or the file never
        // reaches the size.
        while (std::filesystem::file_size(tape) < size)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    /// Everything that has been played since the device was opened, `seconds` from now.
    Samples listen(double seconds) const {
        wait(seconds);
        // The size is read again because the mixer goes on writing. The result can be longer than
        // asked for, so tests compare its start or look at its tail.
        Samples heard(std::filesystem::file_size(tape) / sizeof(std::int16_t));
        std::ifstream(tape, std::ios::binary)
            .read(reinterpret_cast<char*>(heard.data()), std::span(heard).size_bytes());
        return heard;
    }

    // Loads on demand from the fixture's bank. The reference points into that bank and is good for
    // the whole test.
    const Samples& baked(const std::string& name) {
        Sound& sound = bank.Sounds.at(name);
        sound.Load();
        return sound.Samples;
    }

    // The folder comes first because the members below take their paths from it, and it is
    // destroyed after them.
    TempDir folder;
    std::string tape = folder.Path("tape.raw");
    DiskFiles files{folder.Path()};
    SoundBank bank{files};
    LogCapture log;
};

TEST_F(MixerAudioTest, EveryEffectHasASoundOfItsOwnThatStandsAboveTheMusic) {
    std::set<Samples> sounds;
    for (const std::string cue :
         {"Btn_Positive", "Btn_Positive_2", "Btn_Negative", "Popup_Open", "Drop_Whoosh", "PieceDrop",
          "PieceWrong", "RowClear", "Rocket_Destroy", "Hammer_Create", "Hammer_Smash", "Heavy_Drop",
          "Heavy_Stomp", "Heavy_Destroy", "Ending", "Congrat"}) {
        SCOPED_TRACE(cue);
        Sound& effect = *bank.Events.at("Play_" + cue).Plays;
        ASSERT_TRUE(effect.Load());
        const Samples& expected = effect.Samples;
        // A new mixer for each cue starts a new recording, so matching cannot land on the cue
        // before.
        MixerAudio audio(files);
        audio.PostEvent("Play_" + cue);
        // The quotient is the length in seconds, and 1.0 keeps its fraction: one and a half times
        // samplesIn(1) values give 1.5, not 1.
        EXPECT_EQ(matching(listen(1.0 * expected.size() / samplesIn(1)), expected), expected.size());
        EXPECT_TRUE(sounds.insert(expected).second);
    }
    const int music = peakOf(baked("theme"));
    for (const Samples& sound : sounds) EXPECT_GT(peakOf(sound), music);
}

TEST_F(MixerAudioTest, TheSwitchChoosesThePraiseAndUnknownNamesChangeNothing) {
    MixerAudio audio(files);
    audio.SetSwitch("Praise", "16");
    // An unknown value must leave the earlier choice in force, so praise-16 is what is heard
    // below.
    audio.SetSwitch("Praise", "17");
    audio.SetParameter("NoSuchBus", 0);
    audio.PostEvent("Play_Nothing");
    audio.PostEvent("Play_Congrat");
    EXPECT_EQ(matching(listen(2), baked("praise-16")), baked("praise-16").size());
    // One warning each for the value 17, the bus and the event that do not exist.
    EXPECT_EQ(log.Count(Log::Level::Warning), 3);
}

TEST_F(MixerAudioTest, EachVolumeMutesItsOwnGroupOnly) {
    for (const auto& c : OneGroupMuted) {
        MixerAudio audio(files);
        audio.SetParameter(c.Muted, 0);
        audio.PostEvent("Play_BGM");
        audio.PostEvent("Play_Ending");
        // Two seconds of agreement are enough. Anything leaking from the muted group would push
        // the values beyond Rounding and end the match early.
        EXPECT_GE(matching(listen(2), baked(c.Heard)), samplesIn(2)) << c.Muted;
    }
}

TEST_F(MixerAudioTest, TheMusicNeitherStacksNorRestartsAndLoopsWithoutASeam) {
    const Samples& once = baked("theme");
    ASSERT_GE(once.size(), samplesIn(30));
    Samples looped = once;
    // One full round and the first second of the next, which is what an unbroken loop must sound
    // like.
    looped.insert(looped.end(), once.begin(), once.begin() + samplesIn(1));

    // The wave bends no more sharply at the join than it does in the quiet just before.
    const auto bendAt = [&](std::size_t i) {
        // Indices two apart belong to the same channel, so this is the second difference of three
        // frames in a row. Values 100, 110, 120 give 0, while 100, 110, 90 give 30. It needs i to
        // be at least 4.
        return std::abs(looped[i] - 2 * looped[i - 2] + looped[i - 4]);
    };
    int usual = 0;
    for (std::size_t i = once.size() - samplesIn(0.01); i < once.size(); ++i)
        usual = std::max(usual, bendAt(i));
    // Both channels of the first frame after the join are checked, each against the two frames
    // before it.
    EXPECT_LE(std::max(bendAt(once.size()), bendAt(once.size() + 1)), usual + 2);

    // The whole theme has to be played, so even the short pause is dropped. This must come before
    // the mixer opens its device.
    setenv("SDL_DISKAUDIODELAY", "0", true);
    MixerAudio audio(files);
    audio.PostEvent("Play_BGM");
    wait(1);
    audio.PostEvent("Play_BGM");
    // With the second already waited for, this reaches one second past the join. A stacked copy
    // would change the loudness and a restart would break the match after about a second.
    EXPECT_EQ(matching(listen(1.0 * once.size() / samplesIn(1)), looped), looped.size());
}

TEST_F(MixerAudioTest, TheMusicStopsAndCanStartAgainWhileItIsStillFading) {
    MixerAudio audio(files);
    // No waiting in between, so the second start arrives while the stop is still fading.
    for (const char* event : {"Play_BGM", "Stop_BGM", "Play_BGM"}) audio.PostEvent(event);
    EXPECT_GT(peakOf(std::span<const std::int16_t>(listen(2)).last(samplesIn(1))), 500);
    audio.PostEvent("Stop_BGM");
    // Only the last second counts, which leaves the fade about one second to reach complete
    // silence. The span looks into a temporary that lives just until the end of this statement.
    EXPECT_EQ(peakOf(std::span<const std::int16_t>(listen(2)).last(samplesIn(1))), 0);
}

TEST_F(MixerAudioTest, EverythingAtOnceDoesNotClip) {
    MixerAudio audio(files);
    for (const auto& [name, event] : bank.Events) {
        // Stopping the music would take it out of the mix that is being measured.
        if (name == "Stop_BGM") continue;
        for (int copy = 0; copy < 4; ++copy) audio.PostEvent(name);
    }
    const int peak = peakOf(listen(2));
    // The lower bound shows that the sounds really were added up, so the upper one is not met by
    // near silence.
    EXPECT_GT(peak, 0.5 * SoundFormat::FullScale);
    EXPECT_LT(peak, 0.9 * SoundFormat::FullScale);
}

TEST_F(MixerAudioTest, APauseClosesTheDeviceAndKeepsTheVolumesAndThePlaceInTheMusic) {
    const Samples& music = baked("theme");
    MixerAudio audio(files);
    audio.SetParameter("SFXBus", 0);
    audio.PostEvent("Play_BGM");
    wait(3);
    audio.SetPaused(true);
    audio.PostEvent("Play_RowClear");
    // With the old recording gone, the file can exist again only if resuming opens the device
    // anew.
    ASSERT_TRUE(std::filesystem::remove(tape));

    audio.SetPaused(false);
    ASSERT_TRUE(std::filesystem::exists(tape));
    // Had the effects volume been lost, this would sound over the music and the search below would
    // fail.
    audio.PostEvent("Play_Ending");
    const Samples heard = listen(1);
    const auto found =
        std::search(music.begin(), music.end(), heard.end() - samplesIn(0.5), heard.end(), alike);
    ASSERT_TRUE(found != music.end());
    // Three seconds before the pause and one after it make four, and the fragment starts half a
    // second before the end: 3.5. Music that began again would be found near its start.
    EXPECT_GE(static_cast<std::size_t>(found - music.begin()), samplesIn(3.5));
}

TEST_F(MixerAudioTest, WhatIsAskedForBeforeALateDeviceOpensIsHeardOnceItDoes) {
    for (const auto& c : OneGroupMuted) {
        MixerAudio audio(files, MixerAudio::Opening::Later);
        audio.SetParameter(c.Muted, 0);
        audio.PostEvent("Play_BGM");
        audio.PostEvent("Play_Ending");
        EXPECT_FALSE(std::filesystem::exists(tape));
        audio.OpenDevice();
        EXPECT_GE(matching(listen(2), baked(c.Heard)), samplesIn(2)) << c.Muted;
        // The next round must again find no file before its device opens.
        ASSERT_TRUE(std::filesystem::remove(tape));
    }
}

TEST_F(MixerAudioTest, ClipsTakeAPitchAndAVolumeAndGroupsFade) {
    const Samples& clip = baked("ending");
    Samples octaveUp;
    // A step of four values is two stereo frames, so every second frame is kept, as pitch 2 does,
    // and halved for the volume. Of frames 0 to 4 it takes 0 and 2; the bound leaves out the last.
    for (std::size_t i = 0; i + 4 < clip.size(); i += 4) {
        for (const int sample : {clip[i], clip[i + 1]})
            octaveUp.push_back(static_cast<std::int16_t>(sample / 2));
    }
    MixerAudio audio(files);
    audio.Clips().PlayOnce("ending", MixerGroup::Effects, /*pitch*/ 2, /*volume*/ 0.5f);
    EXPECT_EQ(matching(listen(2), octaveUp), octaveUp.size());

    // Silences the group at once, so the loop starts unheard and the slow fade begins from
    // nothing.
    audio.Clips().FadeGroup(MixerGroup::Music, 0, 0);
    audio.Clips().Loop("theme");
    const std::size_t before = listen(0).size();
    audio.Clips().FadeGroup(MixerGroup::Music, 1, 4);
    const Samples heard = listen(7);
    const int early = peakOf(std::span(heard).subspan(before, samplesIn(0.5)));
    // The last three of seven seconds lie after the four-second fade. The floor of 1000 matters
    // when `early` is 0, since three times that would let silence through.
    EXPECT_GT(peakOf(std::span(heard).last(samplesIn(3))), std::max(3 * early, 1000));
}

TEST_F(MixerAudioTest, WithoutADeviceItSaysSoOnceAndCarriesOn) {
    // No driver has this name, so the device cannot be opened.
    setenv("SDL_AUDIODRIVER", "none", true);
    MixerAudio audio(files);
    for (const auto& [name, event] : bank.Events) audio.PostEvent(name);
    audio.SetParameter("BGMBus", 0);
    audio.SetPaused(true);
    audio.SetPaused(false);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(MixerAudioTest, AMissingOrDamagedSoundStopsTheStartAndIsNeverPlayed) {
    const std::string good = files.ReadAsset("sound/ending.wav");
    std::string mono = good;
    // Byte 22 of a WAV header is the low byte of the channel count, so the file now claims to be
    // mono.
    mono[22] = 1;
    Sound sound{.Path = folder.Path("broken.wav")};
    EXPECT_THROW(sound.Check(), AssetError);
    // Thirty bytes end inside the format chunk, before any samples.
    for (const std::string& bytes : {good.substr(0, 30), mono}) {
        files.Write("broken.wav", bytes);
        EXPECT_THROW(sound.Check(), AssetError);
    }

    // Damaged once the game has started, it is left out with a line in the log.
    EXPECT_FALSE(sound.Load());
    EXPECT_TRUE(log.Has("broken.wav"));
    files.Write("broken.wav", good);
    EXPECT_NO_THROW(sound.Check());
    // A failed load is not remembered: the same object loads once the file is whole.
    EXPECT_TRUE(sound.Load());
}

}  // namespace
}  // namespace zorvane

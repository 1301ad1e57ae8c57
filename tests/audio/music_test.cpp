// The music sequencer, driven sample by sample through the headless device. Songs are written
// in the song notation and compiled in the test; the wave bank is the fixture's (waveform 0 a
// constant, 1 a sine). Steps of 100 ms are 4410 frames, so after Begin each Step runs exactly
// one MusicStep.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "audio/music.h"
#include "audio/song_format.h"
#include "audio/song_text.h"
#include "audio/sound.h"
#include "audio_fixture.h"
#include "platform/audio.h"
#include "platform/headless/headless_audio.h"
#include "platform/window.h"
#include "shell/program.h"

namespace {

constexpr int kStepFrames = 4410;

class MusicTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    AddTestWaveBank();
    AddSong("XXXX", "step 100\nloop 0 4080\n");
  }
  void TearDown() override {
    SetMusicTrackMute(nullptr);
    AudioTest::TearDown();
  }
  void Start() {
    ASSERT_TRUE(InitSound());
    BuildAllSoundEffects();
  }
  // Mixes the first frame after a start, so each Step ends just after a tick.
  void Begin() { Pull(1); }
  std::vector<int16_t> Step(int n = 1) { return Pull(kStepFrames * n); }
  std::vector<uint8_t> Compile(const std::string& text) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(CompileSongText(text, "fixture", &bytes, &error)) << error;
    return bytes;
  }
  uint8_t Sounding(int track) { return GetMusicTrackView(track).sounding_key; }
};

TEST_F(MusicTest, AStepLandsOnTheExactSampleItsStepTimeSays) {
  AddSong("ROMP", "step 125\ntrack 0 wave 0\n C4/4\n");
  Start();
  ChangeMusic(1);
  // The first step runs one period after the start: 125 ms at 44100 is frame 5512.
  const std::vector<int16_t> mix = Pull(8000);
  for (int i = 0; i < 5512; ++i) ASSERT_EQ(mix[2 * i], 0) << "frame " << i;
  EXPECT_NE(mix[2 * 5512], 0);
}

TEST_F(MusicTest, ASongRendersTheSameTwice) {
  AddSong("ROMP",
          "step 90\nloop 0 32\ntrack 0 wave 1\n repeat 4 { C4/2 E4/2 G4/2/1 r/2 }\n"
          "track 1 wave 2\n v120 p2 repeat 2 { C2/8 G1/8 }\n"
          "track 8\n repeat 8 { k27/4 }\ntrack 9\n repeat 4 { r/4 k27/4 }\n");
  std::vector<int16_t> first;
  for (int run = 0; run < 2; ++run) {
    Start();
    ChangeMusic(1);
    std::vector<int16_t> mix = Pull(3 * 44100);
    EndSound();
    if (run == 0) {
      EXPECT_GT(Peak(mix), 1000);
      first = std::move(mix);
    } else {
      EXPECT_TRUE(mix == first);
    }
  }
}

TEST_F(MusicTest, ReturnToPreviousMusicResumesWhereItWasLeft) {
  AddSong("ROMP", "step 100\nloop 0 64\ntrack 0 wave 0\n repeat 16 { C4/4 }\n");
  AddSong("HAVEN", "step 100\nloop 0 64\ntrack 0 wave 0\n repeat 16 { G4/4 }\n");
  Start();
  ChangeMusic(1);
  Begin();
  Step(10);
  EXPECT_EQ(GetMusicPosition(), 10);
  ChangeMusic(2);
  EXPECT_EQ(GetMusicPosition(), 0);
  EXPECT_EQ(PreviousMusic(), 1);
  Begin();
  Step(3);
  EXPECT_EQ(GetMusicPosition(), 3);

  ReturnToPreviousMusic();
  EXPECT_EQ(CurrentMusic(), 1);
  EXPECT_EQ(GetMusicPosition(), 10);
  // The note that was sounding at step 10 is not resumed; the next one (step 12) starts.
  EXPECT_EQ(Sounding(0), 255);
  Begin();
  Step(2);
  EXPECT_EQ(Sounding(0), 255);
  Step(1);
  EXPECT_EQ(Sounding(0), 48);
  // A second return replays the same song from the same place.
  ReturnToPreviousMusic();
  EXPECT_EQ(CurrentMusic(), 1);
  EXPECT_EQ(GetMusicPosition(), 10);
}

TEST_F(MusicTest, TheCurrentSongIsNotRestartedExceptSongZero) {
  AddSong("ROMP", "step 100\nloop 0 64\ntrack 0 wave 0\n C4/4\n");
  Start();
  ChangeMusic(1);
  Begin();
  Step(5);
  ChangeMusic(1);
  EXPECT_EQ(GetMusicPosition(), 5);
  ChangeMusic(0);
  Begin();
  Step(3);
  EXPECT_EQ(GetMusicPosition(), 3);
  ChangeMusic(0);
  EXPECT_EQ(GetMusicPosition(), 0);
  // Numbers outside the song table are ignored.
  ChangeMusic(42);
  ChangeMusic(-1);
  EXPECT_EQ(CurrentMusic(), 0);
}

TEST_F(MusicTest, ARejectedSongLeavesThePreviousOneLoaded) {
  const std::vector<uint8_t> good = Compile("step 100\nloop 0 64\ntrack 0 wave 0\n C4/4 D4/4\n");
  std::vector<uint8_t> bad_magic = good;
  bad_magic[5] = '3';
  std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
  std::vector<uint8_t> too_many(kSongNotesOffset + 4097 * kSongNoteSize, 0);
  std::copy(good.begin(), good.begin() + kSongNotesOffset, too_many.begin());
  too_many[kSongHeaderSize + 4] = 4097 & 0xFF;
  too_many[kSongHeaderSize + 5] = 4097 >> 8;
  AddResource("ORG", "ROMP", good);
  AddResource("ORG", "BAD_MAGIC", bad_magic);
  AddResource("ORG", "TRUNCATED", truncated);
  AddResource("ORG", "TOO_MANY", too_many);
  Start();
  ASSERT_TRUE(LoadSong("ROMP"));
  for (const char* name : {"BAD_MAGIC", "TRUNCATED", "TOO_MANY", "MISSING"}) {
    EXPECT_FALSE(LoadSong(name)) << name;
  }
  // The good song's notes are still there.
  SetMusicPosition(0);
  PlayMusic();
  Begin();
  Step(1);
  EXPECT_EQ(Sounding(0), 48);
  Step(4);
  EXPECT_EQ(Sounding(0), 50);
}

TEST_F(MusicTest, KeysAndPansOutsideTheTablesChangeNothing) {
  // Keys above 95 name no octave; pans above 12 are past the pan table.
  const std::vector<uint8_t> song = Compile(
      "step 100\nloop 0 64\ntrack 0 wave 0\n C4/4 D4/4\ntrack 1 wave 0\n p0 E4/4/8 p12 ~/4\n"
      "track 8\n k27/4 k27/4\n");
  // Track 0: 2 notes and the compiler's closing entry, keys after the 3 positions; track 1:
  // 2 notes after them, pans last; track 8 after, closed too.
  const size_t t0 = kSongNotesOffset, t1 = t0 + 3 * kSongNoteSize, t8 = t1 + 2 * kSongNoteSize;
  for (int bad_key : {96, 150, 254}) {
    for (int bad_pan : {13, 100, 254}) {
      std::vector<uint8_t> patched = song;
      patched[t0 + 12] = static_cast<uint8_t>(bad_key);                 // track 0, first key
      patched[t1 + 8 + 2 + 2 + 2 + 1] = static_cast<uint8_t>(bad_pan);  // track 1, second pan
      patched[t8 + 12] = static_cast<uint8_t>(bad_key);                 // the drum's first key
      AddResource("ORG", "ROMP", patched);
      Start();
      ChangeMusic(1);
      Begin();
      Step(1);
      EXPECT_EQ(Sounding(0), 255) << "key " << bad_key;
      EXPECT_FALSE(PlatSoundBufferPlaying(SoundSlotBuffer(150))) << "drum key " << bad_key;
      const int e4 = MusicInstrumentBuffer(1, 4, GetMusicTrackView(1).twin);
      EXPECT_EQ(PlatSoundBufferPan(e4), -2560);
      Step(4);
      EXPECT_EQ(Sounding(0), 50);  // the next good note plays
      EXPECT_EQ(PlatSoundBufferPan(e4), -2560) << "pan " << bad_pan;
      EXPECT_TRUE(PlatSoundBufferPlaying(SoundSlotBuffer(150)));
      EndSound();
    }
  }
  // The same song unpatched moves the pan to the right.
  AddResource("ORG", "ROMP", song);
  Start();
  ChangeMusic(1);
  Begin();
  Step(5);
  EXPECT_EQ(PlatSoundBufferPan(MusicInstrumentBuffer(1, 4, GetMusicTrackView(1).twin)), 2560);
}

TEST_F(MusicTest, NoteLengthsCountDownToTheRelease) {
  AddSong("ROMP", "step 100\nloop 0 64\ntrack 0 wave 0\n C4/4/0 r/4 D4/8/3\n");
  Start();
  ChangeMusic(1);
  Begin();
  // Length 0: released in the step it starts.
  Step(1);
  EXPECT_EQ(Sounding(0), 255);
  // Length 3 from step 8: sounding through step 10, released at step 11.
  Step(8);
  EXPECT_EQ(Sounding(0), 50);
  Step(2);
  EXPECT_EQ(Sounding(0), 50);
  Step(1);
  EXPECT_EQ(Sounding(0), 255);
}

TEST_F(MusicTest, TheSameKeyTwiceAlternatesTheTwinBuffers) {
  AddSong("ROMP", "step 100\nloop 0 64\ntrack 0 wave 0\n C4/4 C4/4 E4/4\n");
  Start();
  ChangeMusic(1);
  Begin();
  Step(1);
  const int twin0 = MusicInstrumentBuffer(0, 4, 0), twin1 = MusicInstrumentBuffer(0, 4, 1);
  EXPECT_EQ(GetMusicTrackView(0).twin, 0);
  EXPECT_TRUE(PlatSoundBufferLooping(twin0));
  Step(4);
  EXPECT_EQ(GetMusicTrackView(0).twin, 1);
  // The first plays out its pass (64 samples at 33536 a second, under 90 frames) and stops;
  // the second loops on.
  EXPECT_TRUE(PlatSoundBufferLooping(twin1));
  EXPECT_FALSE(PlatSoundBufferLooping(twin0));
  Pull(100);
  EXPECT_FALSE(PlatSoundBufferPlaying(twin0));
  EXPECT_TRUE(PlatSoundBufferPlaying(twin1));
  // Another key switches again and retunes.
  Step(4);
  EXPECT_EQ(GetMusicTrackView(0).twin, 0);
  EXPECT_EQ(Sounding(0), 52);
  EXPECT_EQ(PlatSoundBufferRate(twin0), 64u * 330 * 16 / 8);
}

// The click finder the song content is judged by: a waveform that starts at full level out of
// silence is a click, the same note on a sine that starts at its centre is not, and neither
// is a full-level start while another track already sounds.
TEST_F(MusicTest, ClicksAreFoundWhereANoteJumpsOutOfSilence) {
  struct Case {
    const char* song;
    bool clicks;
  } cases[] = {
      {"step 100\ntrack 0 wave 0\n r/4 C3/4\n", true},
      {"step 100\ntrack 0 wave 1\n r/4 C3/4\n", false},
      {"step 100\ntrack 0 wave 0\n v40 r/4 C3/4\ntrack 1 wave 1\n v40 C3/12\n", false},
  };
  for (const Case& c : cases) {
    AddSong("ROMP", c.song);
    Start();
    ChangeMusic(1);
    const std::vector<Click> clicks = FindClicks(Pull(10 * kStepFrames));
    EndSound();
    ASSERT_EQ(!clicks.empty(), c.clicks) << c.song;
    // The note starts at step 4, which the timer runs five periods after the start.
    if (c.clicks) {
      EXPECT_EQ(clicks[0].frame, 5 * kStepFrames) << c.song;
    }
  }
}

TEST_F(MusicTest, KeyRatesFollowTheOctaveAndNoteTables) {
  AddSong("ROMP",
          "step 100\nloop 0 1000\ntrack 0 wave 1\n C3/255\ntrack 1 wave 1 tune 1100\n C0/255\n");
  Start();
  ChangeMusic(1);
  Begin();
  Step(1);
  EXPECT_EQ(PlatSoundBufferRate(MusicInstrumentBuffer(0, 3, 0)), 33536u);
  EXPECT_EQ(PlatSoundBufferRate(MusicInstrumentBuffer(1, 0, 0)), 256u * 262 / 8 + 100);
  // Key 36 plays its 128-sample sine 262 times a second: count the rising zero crossings.
  PlatStopSoundBuffer(MusicInstrumentBuffer(1, 0, 0));
  const std::vector<int16_t> mix = Pull(44100);
  int crossings = 0;
  for (size_t i = 2; i < mix.size(); i += 2) {
    if (mix[i - 2] < 0 && mix[i] >= 0) ++crossings;
  }
  EXPECT_NEAR(crossings, 262, 1);
}

TEST_F(MusicTest, MutedTracksStartNothingButLetASoundingNoteRunOut) {
  static int mute[16] = {};
  for (int& m : mute) m = 0;
  SetMusicTrackMute(mute);
  AddSong("ROMP", "step 100\nloop 0 64\ntrack 0 wave 0\n C4/8/6 D4/8\n");
  Start();
  ChangeMusic(1);
  Begin();
  Step(1);
  ASSERT_EQ(Sounding(0), 48);
  mute[0] = 1;
  Step(5);
  EXPECT_EQ(Sounding(0), 48);
  Step(1);
  EXPECT_EQ(Sounding(0), 255);
  Step(3);
  EXPECT_EQ(Sounding(0), 255);
  EXPECT_EQ(GetMusicTrackView(0).current_note, 2);
}

TEST_F(MusicTest, FadeVolumeAndLoop) {
  AddSong("ROMP", "step 100\nloop 4 8\ntrack 0 wave 0\n C4/4 D4/4\n");
  Start();
  ChangeMusic(1);
  Begin();
  StartMusicFade();
  Step(3);
  EXPECT_EQ(MusicMasterVolume(), 94);
  Step(60);
  EXPECT_EQ(MusicMasterVolume(), 0);
  EXPECT_FALSE(SetMusicVolume(101));
  EXPECT_FALSE(SetMusicVolume(-1));
  EXPECT_EQ(MusicMasterVolume(), 0);
  SetMusicPosition(4);
  EXPECT_EQ(MusicMasterVolume(), 100);
  Step(2);
  EXPECT_EQ(MusicMasterVolume(), 100);  // the position change ended the fade
  EXPECT_TRUE(SetMusicVolume(50));
  EXPECT_EQ(MusicMasterVolume(), 50);
  // From step 4 the loop runs 4-7 and comes back to 4, where the second note plays again.
  EXPECT_EQ(GetMusicPosition(), 6);
  Step(2);
  EXPECT_EQ(GetMusicPosition(), 4);
  EXPECT_EQ(GetMusicTrackView(0).current_note, 1);
  Step(1);
  EXPECT_EQ(Sounding(0), 50);
}

TEST_F(MusicTest, FocusStopsAndResumesTheMusicAndTheActivityTone) {
  AddSong("ROMP", "step 100\nloop 0 64\ntrack 0 wave 0\n C4/4\n");
  Start();
  WindowActive = 1;
  ChangeMusic(1);
  Begin();
  Step(3);
  WindowProcedure({PlatMsgActivate, PlatInactive, 0});
  EXPECT_EQ(WindowActive, 0);
  EXPECT_FALSE(MusicPlaying());
  EXPECT_FALSE(PlatSoundBufferPlaying(SoundSlotBuffer(ActivityTone)));
  Step(3);
  EXPECT_EQ(GetMusicPosition(), 3);
  WindowProcedure({PlatMsgActivate, PlatActive, 0});
  EXPECT_TRUE(MusicPlaying());
  EXPECT_TRUE(PlatSoundBufferLooping(SoundSlotBuffer(ActivityTone)));
  Begin();
  Step(1);
  EXPECT_EQ(GetMusicPosition(), 4);
  WindowProcedure({PlatMsgClose, 0, 0});
  EXPECT_FALSE(MusicPlaying());
  WindowActive = 0;
}

TEST_F(MusicTest, AnInstrumentPastTheBankLeavesItsTrackSilent) {
  std::vector<uint8_t> song = Compile("step 100\nloop 0 64\ntrack 0 wave 0\n C4/4\n");
  song[kSongHeaderSize + 2] = 150;  // track 0's instrument
  AddResource("ORG", "ROMP", song);
  Start();
  ChangeMusic(1);
  Begin();
  EXPECT_EQ(Peak(Step(3)), 0);
  EXPECT_EQ(MusicInstrumentBuffer(0, 4, 0), -1);
}

TEST_F(MusicTest, DrumsPlayTheirSlotAtTheKeysRate) {
  AddSong("ROMP", "step 100\nloop 0 64\ntrack 8\n k27/4 k27/4\ntrack 9\n p0 k10/4 k10/4\n");
  Start();
  ChangeMusic(1);
  Begin();
  Step(1);
  EXPECT_TRUE(PlatSoundBufferPlaying(SoundSlotBuffer(150)));
  EXPECT_EQ(PlatSoundBufferRate(SoundSlotBuffer(150)), 27u * 800 + 100);
  EXPECT_EQ(PlatSoundBufferRate(SoundSlotBuffer(151)), 10u * 800 + 100);
  EXPECT_EQ(PlatSoundBufferPan(SoundSlotBuffer(151)), -2560);
  // Volume 200 at master 100: (200 x 100 / 127) x 8 - 2040.
  EXPECT_EQ(PlatSoundBufferVolume(SoundSlotBuffer(150)), 157 * 8 - 2040);
}

TEST_F(MusicTest, WithoutADeviceEverythingIsSilentButTheSongIsRemembered) {
  HeadlessSetAudioDevice(false);
  EXPECT_FALSE(InitSound());
  ChangeMusic(5);
  EXPECT_EQ(CurrentMusic(), 5);
  EXPECT_EQ(GetMusicPosition(), 0);
  EXPECT_FALSE(LoadSong("ROMP"));
  PlayMusic();
  StartMusicFade();
  ReturnToPreviousMusic();
  EXPECT_FALSE(MusicPlaying());
}

TEST_F(MusicTest, TheGameThreadAndTheMixerThreadShareTheVoicesSafely) {
  AddSong("ROMP",
          "step 20\nloop 0 16\ntrack 0 wave 1\n repeat 4 { C4/2 E5/2 }\ntrack 8\n repeat 8 { k27/2 "
          "}\n");
  AddSong("HAVEN",
          "step 25\nloop 0 16\ntrack 0 wave 2\n repeat 4 { G3/2 G3/2 }\ntrack 9\n repeat 8 { k20/2 "
          "}\n");
  Start();
  std::atomic<bool> done{false};
  std::thread mixer([&] {
    std::vector<int16_t> out(2 * 256);
    while (!done) HeadlessPullAudio(out.data(), 256);
  });
  for (int i = 0; i < 300; ++i) {
    ChangeMusic(1 + i % 2);
    PlaySoundEffect(1 + i % 60, SoundPlayOnce);
    SetMusicVolume(i % 101);
    GetMusicPosition();
    if (i % 7 == 0) ReturnToPreviousMusic();
    if (i % 11 == 0) StopMusic();
  }
  done = true;
  mixer.join();
  EXPECT_GE(CurrentMusic(), 1);
}

}  // namespace

// The interpreter's modes and the commands that steer it: text speed, waits, box control,
// flags and branches, unknown commands, and reading that always stays inside the text and
// inside a frame's work.
#include "script/interpreter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "common/game_state.h"
#include "platform/audio.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "script/flags.h"
#include "script/script.h"
#include "script/text_box.h"
#include "script_fixture.h"

namespace {

constexpr KeyBits kOk = KeyBitZ;
constexpr KeyBits kCancel = KeyBitX;
constexpr int32_t kAllState = StateWorldUpdate | StatePlayerControl;

std::string Event(const std::string& body) { return "#0001\r\n" + body; }

using InterpreterTest = ScriptTest;

// One character every 4 frames; every frame while confirm or cancel is held in a cut scene
// (no player control), but not while the player has control.
TEST_F(InterpreterTest, TextIsTypedOneCharacterEveryFourFramesFasterWithAKeyInACutScene) {
  struct Case {
    const char* setup;  // commands before the box opens
    KeyBits held;
    int frames_per_character;
  };
  const Case cases[] = {
      {"", 0, 4}, {"", kOk, 4}, {"<KEY", 0, 4}, {"<KEY", kOk, 1}, {"<PRI", kCancel, 1}};
  for (const Case& c : cases) {
    GameStateFlags = kAllState;
    Begin(Event(std::string(c.setup) + "<MSGabcdef<NOD<END"), 1);
    EXPECT_EQ(Frame(c.held), 1);  // <MSG stops reading
    EXPECT_EQ(Line(0), "") << c.setup;
    for (int n = 1; n <= 4; ++n) {
      Frames(c.frames_per_character - 1, c.held);
      EXPECT_EQ(Line(0).size(), static_cast<size_t>(n - 1)) << c.setup << " " << c.held;
      Frame(c.held);
      EXPECT_EQ(Line(0), std::string("abcdef").substr(0, n)) << c.setup << " " << c.held;
    }
  }
}

// Commands that let reading go on: each runs and the character after it is typed in the same
// frame, which also proves each moved readPos by exactly its own length.
TEST_F(InterpreterTest, CommandsThatLetReadingGoOn) {
  struct Case {
    const char* command;
    int32_t state_before, state_after;
    uint8_t box_before, box_after;
  };
  const uint8_t all_box = BoxOpen | BoxFramed | BoxInstant | BoxTop | BoxKeepInstant;
  const Case cases[] = {
      {"<KEY", kAllState, StateWorldUpdate, 0, 0},
      {"<KEY", 0, StateWorldUpdate, 0, 0},
      {"<PRI", kAllState, 0, 0, 0},
      {"<FRE", 0, kAllState, 0, 0},
      {"<FRE<PRI<KEY", 0, StateWorldUpdate, 0, 0},
      {"<TUR", kAllState, kAllState, 0, BoxInstant},
      {"<SAT", kAllState, kAllState, 0, BoxKeepInstant},
      {"<CAT", kAllState, kAllState, BoxOpen, BoxOpen | BoxKeepInstant},
      {"<CLO", kAllState, kAllState, all_box, BoxKeepInstant},
      {"<CLR", kAllState, kAllState, BoxOpen, BoxOpen},
  };
  for (const Case& c : cases) {
    Load(Event(std::string(c.command) + "X<NOD<END"));
    ASSERT_TRUE(StartEvent(1));
    CurrentScript.boxFlags = c.box_before;
    GameStateFlags = c.state_before | StateEventRunning;
    Frame();
    EXPECT_EQ(Line(0), "X") << c.command;
    EXPECT_EQ(GameStateFlags, c.state_after | StateEventRunning) << c.command;
    EXPECT_EQ(CurrentScript.boxFlags, c.box_after) << c.command;
  }
}

TEST_F(InterpreterTest, FlagCommandsItemAndFaceAndACharacterInOneFrame) {
  SetFlag(11);
  SetSkipFlag(6);
  Begin(Event("<FL+0001<FL+0002<FL-0011<SK+0005<SK-0006<GIT1003<FAC0007A<END"), 1);
  Frame();
  EXPECT_TRUE(GetFlag(1));
  EXPECT_TRUE(GetFlag(2));
  EXPECT_FALSE(GetFlag(11));
  EXPECT_TRUE(GetSkipFlag(5));
  EXPECT_FALSE(GetSkipFlag(6));
  EXPECT_EQ(CurrentScript.item, 1003);
  EXPECT_EQ(CurrentScript.itemY, 128);
  EXPECT_EQ(CurrentScript.face, 7);
  EXPECT_EQ(CurrentScript.faceX, 2048);
  EXPECT_EQ(Line(0), "A");
}

TEST_F(InterpreterTest, FaceTakesTheLowEightBitsAndIgnoresNegativeNumbers) {
  struct Case {
    int32_t face_before;
    const char* arg;
    int32_t face;
    bool slides;
  };
  const Case cases[] = {
      {0, "0005", 5, true}, {5, "0005", 5, false},  // the same face again stays put
      {0, "0263", 7, true}, {7, "0200", 7, false},  // 200 is -56 as 8 bits
      {3, "0000", 0, true}, {0, "0127", 127, true},
  };
  for (const Case& c : cases) {
    Begin(Event(std::string("<FAC") + c.arg + "<NOD<END"), 1);
    CurrentScript.face = c.face_before;
    CurrentScript.faceX = 99;
    Frame();
    EXPECT_EQ(CurrentScript.face, c.face) << c.arg;
    EXPECT_EQ(CurrentScript.faceX, c.slides ? 2048 : 99) << c.arg;
  }
}

TEST_F(InterpreterTest, EndStopsTheEventAndGivesControlBack) {
  Begin(Event("<PRI<FAC0003<END"), 1);
  EXPECT_EQ(Frame(), 1);
  EXPECT_EQ(CurrentScript.mode, ScriptIdle);
  EXPECT_EQ(CurrentScript.face, 0);
  EXPECT_EQ(GameStateFlags, kAllState);
  EXPECT_EQ(Frames(10), 1);
  EXPECT_EQ(CurrentScript.mode, ScriptIdle);
}

// <NOD ends only at a new press of confirm or cancel; a key held since before does not count.
TEST_F(InterpreterTest, WaitForKeyNeedsANewPress) {
  Begin(Event("<NODA<NODB<END"), 1);
  Frame(kOk);
  EXPECT_EQ(CurrentScript.mode, ScriptWaitKey);
  EXPECT_NE(GameStateFlags & StateEventRunning, 0);
  Frames(20, kOk);
  EXPECT_EQ(CurrentScript.mode, ScriptWaitKey);
  Frame();
  Frame(kCancel);
  EXPECT_EQ(CurrentScript.mode, ScriptReading);
  Frames(4);
  EXPECT_EQ(Line(0), "A");
  ASSERT_GE(FramesUntilMode(ScriptWaitKey), 0);
  Frame(kOk);
  Frames(4);
  EXPECT_EQ(Line(0), "AB");
}

// <WAI 0 is back in mode 1 the next frame, then the text gate takes three more frames;
// <WAI 10 waits ten frames; <WAI 9999 waits until another event starts.
TEST_F(InterpreterTest, WaitCountsFramesAndNineThousandNineHundredNinetyNineIsForEver) {
  // The wait's count is left in the text gate's counter, so short waits also pass the gate.
  struct Case {
    const char* arg;
    int frames_waiting;  // frames in mode 4, the one that ends it included
    int frames_to_text;  // frames from then until the character is typed
  };
  const Case cases[] = {{"0000", 1, 3}, {"0001", 1, 3}, {"0002", 2, 2}, {"0010", 10, 1}};
  for (const Case& c : cases) {
    Begin(Event(std::string("<WAI") + c.arg + "A<END"), 1);
    ClearText();  // a new event keeps the old lines
    Frame();
    EXPECT_EQ(CurrentScript.mode, ScriptWaitFrames) << c.arg;
    Frames(c.frames_waiting - 1);
    EXPECT_EQ(CurrentScript.mode, ScriptWaitFrames) << c.arg;
    Frame();
    EXPECT_EQ(CurrentScript.mode, ScriptReading) << c.arg;
    Frames(c.frames_to_text - 1);
    EXPECT_EQ(Line(0), "") << c.arg;
    Frame();
    EXPECT_EQ(Line(0), "A") << c.arg;
  }
  Begin(Event("<WAI9999A<END\r\n#0002\r\nB<END"), 1);
  ClearText();
  Frames(500);
  EXPECT_EQ(CurrentScript.mode, ScriptWaitFrames);
  EXPECT_EQ(Line(0), "");
  ASSERT_TRUE(StartEvent(2));
  Frame();
  EXPECT_EQ(Line(0), "B");
}

TEST_F(InterpreterTest, MessageBoxesOpenAndStopReading) {
  struct Case {
    const char* command;
    uint8_t box_before, box_after;
    int32_t face_after;
  };
  const Case cases[] = {
      {"<MSG", BoxTop | BoxInstant, BoxOpen | BoxFramed, 4},
      {"<MSG", BoxKeepInstant, BoxOpen | BoxFramed | BoxInstant | BoxKeepInstant, 4},
      {"<MS2", BoxFramed | BoxInstant, BoxOpen | BoxTop, 0},
      {"<MS2", BoxKeepInstant, BoxOpen | BoxTop | BoxInstant | BoxKeepInstant, 0},
      {"<MS3", BoxInstant, BoxOpen | BoxFramed | BoxTop, 4},
  };
  for (const Case& c : cases) {
    Begin(Event(std::string("<FAC0004") + c.command + "X<END"), 1);
    CurrentScript.boxFlags = c.box_before;
    CurrentScript.line = 2;
    Frame();
    EXPECT_EQ(CurrentScript.boxFlags, c.box_after) << c.command;
    EXPECT_EQ(CurrentScript.face, c.face_after) << c.command;
    EXPECT_EQ(CurrentScript.line, 0) << c.command;
    EXPECT_EQ(Line(0), "") << c.command << " did not stop reading";
  }
}

// After <SAT every box opens instant; <CLO drops the instant flag until the next box.
TEST_F(InterpreterTest, KeptInstantTextComesBackWithEveryBox) {
  Begin(Event("<SAT<MSGab<CLO<TUR<CLOcd<MS3ef<NOD<END"), 1);
  Frames(5);
  EXPECT_EQ(Line(0), "ab");  // one run, one frame
  Frames(4);
  EXPECT_EQ(Line(0), "abc");  // typed one at a time: no instant flag after <CLO
  EXPECT_EQ(CurrentScript.boxFlags, BoxKeepInstant);
  Frames(4);
  EXPECT_EQ(Line(0), "abcd");
  Frames(4);
  EXPECT_EQ(CurrentScript.boxFlags, BoxOpen | BoxFramed | BoxTop | BoxInstant | BoxKeepInstant);
  Frames(4);
  EXPECT_EQ(Line(0), "ef");
}

TEST_F(InterpreterTest, FlagJumpsGoToTheEventOrAdvanceExactlyPastThemselves) {
  struct Case {
    const char* command;
    bool take;
  };
  const Case cases[] = {
      {"<FLJ0020:0002", true}, {"<FLJ0021:0002", false}, {"<FLJ8000:0002", false},
      {"<SKJ0020:0002", true}, {"<SKJ0021:0002", false}, {"<SKJ0064:0002", false},
      {"<EVE0002", true},
  };
  for (const Case& c : cases) {
    ClearGameFlags();
    ClearSkipFlags();
    SetFlag(20);
    SetSkipFlag(20);
    Begin(Event(std::string(c.command) + "A<END\r\n#0002\r\nB<END"), 1);
    Frame();
    EXPECT_EQ(Line(0), c.take ? "B" : "A") << c.command;
  }
}

// Branches on the item and weapon lists, the characters and the stage's map flag are parsed in
// full: until those exist their conditions are false and reading goes on after them.
TEST_F(InterpreterTest, BranchesOnPartsNotYetBuiltAdvancePastThemselves) {
  for (const char* command :
       {"<ITJ0001:0002", "<AMJ0001:0002", "<ECJ0001:0002", "<NCJ0001:0002", "<MPJ0002"}) {
    Begin(Event(std::string(command) + "A<END\r\n#0002\r\nB<END"), 1);
    Frame();
    EXPECT_EQ(Line(0), "A") << command;
  }
}

// The commands that reach into the player: <UNJ branches on his movement mode, <WAS waits
// until he stands on the ground, <KEY and <PRI end his blinking (and <KEY his looking up),
// <END ends his inspecting.
TEST_F(InterpreterTest, CommandsOnThePlayer) {
  for (int32_t mode : {MoveNormal, MoveFree}) {
    InitPlayer();
    SetPlayerMoveMode(mode);
    Begin(Event("<UNJ0001:0002A<END\r\n#0002\r\nB<END"), 1);
    Frame();
    EXPECT_EQ(Line(0), mode == MoveFree ? "B" : "A") << mode;
  }

  InitPlayer();
  Begin(Event("<WASA<END"), 1);
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(CurrentScript.mode, ScriptWaitLanding) << "in the air";
  GamePlayer.hitFlags = HitFloor;
  Frame();
  EXPECT_EQ(CurrentScript.mode, ScriptReading);

  InitPlayer();
  GamePlayer.lookUp = 1;
  GamePlayer.hurtTimer = 50;
  GamePlayer.status |= StatusInspecting;
  Begin(Event("<KEY<NOD<END"), 1);
  Frame();
  ASSERT_EQ(CurrentScript.mode, ScriptWaitKey);
  EXPECT_EQ(GamePlayer.lookUp, 0);
  EXPECT_EQ(GamePlayer.hurtTimer, 0);
  EXPECT_TRUE(GamePlayer.status & StatusInspecting) << "only <END ends the inspecting";
  Frame(kOk);
  EXPECT_GE(FramesUntilMode(ScriptIdle, 10), 0);
  EXPECT_FALSE(GamePlayer.status & StatusInspecting);

  GamePlayer.hurtTimer = 50;
  GamePlayer.lookUp = 1;
  Begin(Event("<PRI<NOD<END"), 1);
  EXPECT_EQ(GamePlayer.hurtTimer, 0) << "starting an event ends the blinking too";
  GamePlayer.hurtTimer = 50;
  Frame();
  EXPECT_EQ(GamePlayer.hurtTimer, 0);
  EXPECT_EQ(GamePlayer.lookUp, 1) << "<PRI leaves the look alone";
}

// A jump to an event that is not there stops the script cleanly.
TEST_F(InterpreterTest, AJumpToAMissingEventStopsTheScript) {
  for (const char* command : {"<EVE0005", "<FLJ0001:0005", "<EVE9999"}) {
    SetFlag(1);
    GameStateFlags = 0;
    Begin(Event(std::string(command) + "A<END\r\n#0007\r\nB<END"), 1);
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(CurrentScript.mode, ScriptIdle) << command;
    EXPECT_EQ(GameStateFlags, kAllState) << command;
    EXPECT_EQ(Line(0), "") << command;
    EXPECT_LE(CurrentScript.readPos, ScriptTextSize());
  }
}

TEST_F(InterpreterTest, EscapeRestartsTheGame) {
  Begin(Event("<FL+0001<ESC<FL+0002"), 1);
  EXPECT_EQ(Frame(), 2);
  EXPECT_TRUE(GetFlag(1));
  EXPECT_FALSE(GetFlag(2));
}

// An unknown command, and for now every command that acts on the rest of the game, ends the
// program after a message box naming it; the error log names the script, the command and the
// event it stands in.
TEST_F(InterpreterTest, UnknownCommandsEndTheProgramNamingTheCommand) {
  struct Case {
    const char* command;
    const char* log;
  };
  const Case cases[] = {
      {"QQQ", "test.tsc: unknown command <QQQ in event,1\n"},
      {"ZZZ", "test.tsc: unknown command <ZZZ in event,1\n"},
      {"end", "test.tsc: unknown command <end in event,1\n"},
      {"ES", "test.tsc: unknown command <ES0 in event,1\n"},
      {"Q\x01\x02", "test.tsc: unknown command <Q?? in event,1\n"},
  };
  for (const Case& c : cases) {
    const char* command = c.command;
    HeadlessReset(home_.path());
    std::remove(home_.File("error.log").c_str());
    Begin(Event(std::string("<FL+0001<") + command + "0001:0002:0003:0004<FL+0002"), 1);
    ClearGameFlags();
    EXPECT_EQ(Frame(), 0) << command;
    EXPECT_TRUE(GetFlag(1));
    EXPECT_FALSE(GetFlag(2));
    ASSERT_EQ(HeadlessDialogs().size(), 1u) << command;
    EXPECT_EQ(HeadlessDialogs()[0].kind, "message");
    EXPECT_EQ(HeadlessDialogs()[0].text,
              "不明のコード:<" + (command + std::string("0")).substr(0, 3));
    EXPECT_EQ(HeadlessDialogs()[0].caption, "エラー");
    const std::vector<unsigned char> log = home_.Read("error.log");
    EXPECT_EQ(std::string(log.begin(), log.end()), c.log);
  }
}

// An event without <END reads on into the next one, its header typed as text; at the end of
// the whole text the script stops.
TEST_F(InterpreterTest, ReadingRunsOnPastAnEventAndStopsAtTheEndOfTheText) {
  Begin(Event("<TUR\r\n#0002\r\nB"), 1);
  CurrentScript.boxFlags |= BoxOpen;
  Frames(12);
  EXPECT_EQ(Line(0), "");
  EXPECT_EQ(Line(1), "#0002");
  EXPECT_EQ(Line(2), "B");
  EXPECT_EQ(CurrentScript.mode, ScriptIdle);
  EXPECT_EQ(CurrentScript.readPos, ScriptTextSize());
  EXPECT_EQ(GameStateFlags & StateEventRunning, 0);
}

// The end of the text can cut a command, its arguments, a two-byte character or a line end:
// reading stops there, the cut command does nothing and nothing past the text is read.
TEST_F(InterpreterTest, TextsCutOffAtTheEndStopCleanly) {
  for (const char* tail : {"<", "<F", "<FL", "<FL+", "<FL+000", "<FLJ0003:000", "<YNJ00", "<QQ",
                           "\x83", "\r", "X\r"}) {
    ClearGameFlags();
    Begin(Event(std::string("<FL+0002") + tail), 1);
    EXPECT_EQ(Frames(8), 1) << tail;
    EXPECT_EQ(CurrentScript.mode, ScriptIdle) << tail;
    EXPECT_LE(CurrentScript.readPos, ScriptTextSize()) << tail;
    EXPECT_TRUE(GetFlag(2)) << tail;
    EXPECT_FALSE(GetFlag(0)) << tail;
    EXPECT_FALSE(GetFlag(3)) << tail;
    EXPECT_TRUE(HeadlessDialogs().empty()) << tail;
  }
}

// A frame's reading is bounded: an event that jumps to itself without stopping gives the
// frame back, and a long run of commands carries on in the next frame with nothing lost.
TEST_F(InterpreterTest, AFramesReadingIsBounded) {
  Begin(Event("<FL+0001<EVE0001"), 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(CurrentScript.mode, ScriptReading);
    EXPECT_GT(ScriptStepsLastFrame(), 0);
    EXPECT_LE(ScriptStepsLastFrame(), 2 * kScriptJumpsPerFrame);
  }
  // Line ends in a closed box take no time but count as work.
  std::string lines;
  for (int n = 0; n < 1500; ++n) lines += "\r\n";
  Begin(Event(lines + "A<END"), 1);
  Frame();
  EXPECT_EQ(ScriptStepsLastFrame(), kScriptStepsPerFrame);
  EXPECT_EQ(Line(0), "");
  Frame();
  EXPECT_EQ(Line(0), "A");

  // 1500 flags, then a character: the flags are set over two frames and the character typed
  // in the second, as if the frames had been one.
  std::string body;
  for (int n = 0; n < 1500; ++n)
    body += "<FL+" + std::string(4 - std::to_string(n).size(), '0') + std::to_string(n);
  Begin(Event(body + "A<NOD<END"), 1);
  Frame();
  EXPECT_EQ(ScriptStepsLastFrame(), kScriptStepsPerFrame);
  EXPECT_TRUE(GetFlag(kScriptStepsPerFrame - 1));
  EXPECT_FALSE(GetFlag(kScriptStepsPerFrame));
  Frame();
  for (int n = 0; n < 1500; ++n) ASSERT_TRUE(GetFlag(n)) << n;
  EXPECT_EQ(Line(0), "A");

  // A few hundred commands, as a long event header might hold, all run in one frame.
  body.clear();
  for (int n = 0; n < 300; ++n) body += "<FL-0001";
  Begin(Event(body + "A<END"), 1);
  Frame();
  EXPECT_EQ(Line(0), "A");
}

// While wait is below 16 the prompt takes no keys; then left and right choose and confirm
// answers: yes reads on after <YNJ, no jumps to its event.
TEST_F(InterpreterTest, YesNoPromptIgnoresKeysForSixteenFramesThenAnswers) {
  const std::string text = Event("<MSG<YNJ0002Y<END\r\n#0002\r\nN<END");
  for (bool yes : {true, false}) {
    Begin(text, 1);
    Frames(5);
    ASSERT_EQ(CurrentScript.mode, ScriptYesNo);
    EXPECT_EQ(CurrentScript.yesNoChoice, 0);
    // Right then confirm, alternately, through the first 16 frames: all ignored.
    for (int i = 0; i < 16; ++i) Frame(i % 4 == 0 ? KeyBitRightArrow : i % 4 == 2 ? kOk : 0);
    EXPECT_EQ(CurrentScript.mode, ScriptYesNo);
    EXPECT_EQ(CurrentScript.yesNoChoice, 0);
    EXPECT_EQ(CurrentScript.wait, 16);
    if (!yes) {
      Frame(KeyBitRightArrow);
      EXPECT_EQ(CurrentScript.yesNoChoice, 1);
      Frame();
      Frame(KeyBitLeftArrow);
      EXPECT_EQ(CurrentScript.yesNoChoice, 0);
      Frame();
      Frame(KeyBitRightArrow);
      Frame();
    }
    Frame(kOk);
    EXPECT_EQ(CurrentScript.mode, ScriptReading);
    Frames(4);
    EXPECT_EQ(Line(0), yes ? "Y" : "N");
    EXPECT_EQ(CurrentScript.boxFlags & BoxOpen, BoxOpen);
  }
}

}  // namespace

namespace {

// The clicks of typed text and numbers, and the prompt's sounds: opening, moving, answering.
TEST_F(InterpreterTest, TypingAndThePromptPlayTheirSounds) {
  ASSERT_TRUE(InitSound());
  BuildAllSoundEffects();
  auto playing = [](int id) { return PlatSoundBufferPlaying(SoundSlotBuffer(id)); };
  auto stop_all = [] {
    for (int id : {1, 2, 5, 18}) PlaySoundEffect(id, SoundStop);
  };
  Begin(Event("<MSG<NUM0000<WAI0010a<YNJ0001<END"), 1);
  Frame();
  stop_all();
  Frames(4);
  EXPECT_EQ(Line(0), "0");
  EXPECT_TRUE(playing(2));  // the number
  stop_all();
  while (Line(0).size() < 2 && CurrentScript.mode != ScriptIdle) {
    EXPECT_FALSE(playing(2));
    Frame();
  }
  EXPECT_TRUE(playing(2));  // the character
  stop_all();
  ASSERT_GE(FramesUntilMode(ScriptYesNo), 0);
  EXPECT_TRUE(playing(5));
  stop_all();
  Frames(16, KeyBitRightArrow);
  EXPECT_FALSE(playing(1));
  Frame();
  Frame(KeyBitRightArrow);
  EXPECT_TRUE(playing(1));
  Frame(KeyBitZ);
  EXPECT_TRUE(playing(18));
  EndSound();
}

}  // namespace

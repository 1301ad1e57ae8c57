// The inventory's, the stage select's and the credits' content as the build makes it: every
// item, weapon and destination the stages give has its description, every destination's event
// is in every stage that opens the stage select, every illustration the scripts show is carried
// in the program, and the credits read through to their end with every line on the screen and
// every cast picture drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "common/folders.h"
#include "common/game_state.h"
#include "content/layout.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "platform/files.h"
#include "screens/credits.h"
#include "screens/inventory.h"
#include "screens/stage_select.h"
#include "script/flags.h"
#include "script/script.h"
#include "shell/game.h"
#include "support/test_home.h"
#include "world/map.h"
#include "world/stage.h"

namespace {

// What the stage scripts ask of the screens: <IT+ <ITJ <AM+ <PS+ <SLP <SIL.
struct Asks {
  std::set<int> itemsGiven, itemsTested, weaponsGiven, keys, illustrations;
  std::map<int, int> keyEvents;                 // key -> the event its <PS+ names
  std::set<std::string> selectingStages;        // scripts with <SLP
  std::map<std::string, std::set<int>> events;  // script -> its events
};

class ScreensContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove(home_.path() + "/data");
    std::filesystem::create_directory_symlink(MW_DATA_DIR, home_.path() + "/data");
    ASSERT_TRUE(InitDisplay(DisplayWindowed1x, 32));
    CreateTextFont("");
    ASSERT_TRUE(LoadSharedData());
    ASSERT_TRUE(InitScriptEngine());
    ClearCredits();
  }
  void TearDown() override {
    FreeCredits();
    EndScriptEngine();
    ReleaseTextFont();
    EndDisplay();
    ScreenClipRect.left = 0;
  }

  static Asks ReadStageScripts() {
    Asks a;
    std::set<std::string> seen;
    for (int stage = 0; stage < kStageCount; ++stage) {
      const std::string path = std::string("stage\\") + StageTable[stage].map + ".tsc";
      if (seen.count(path) || PlatFileSize((DataFolder() + "\\" + path).c_str()) < 0) continue;
      seen.insert(path);
      EXPECT_TRUE(LoadStageScript(path.c_str())) << path;
      const int32_t size = ScriptTextSize();
      for (int32_t i = 0; i < size; ++i) {
        if (ScriptByteAt(i) == '#' && (i == 0 || ScriptByteAt(i - 1) == '\n')) {
          a.events[path].insert(ReadScriptNumber(i + 1));
        }
        if (ScriptByteAt(i) != '<') continue;
        const std::string name = {static_cast<char>(ScriptByteAt(i + 1)),
                                  static_cast<char>(ScriptByteAt(i + 2)),
                                  static_cast<char>(ScriptByteAt(i + 3))};
        const int32_t first = ReadScriptNumber(i + 4), second = ReadScriptNumber(i + 9);
        if (name == "IT+") a.itemsGiven.insert(first);
        if (name == "ITJ") a.itemsTested.insert(first);
        if (name == "AM+") a.weaponsGiven.insert(first);
        if (name == "PS+") {
          a.keys.insert(first);
          a.keyEvents[first] = second;
        }
        if (name == "SLP") a.selectingStages.insert(path);
        if (name == "SIL") a.illustrations.insert(first);
      }
    }
    return a;
  }

  TestHome home_;
};

TEST_F(ScreensContentTest, WhatTheStagesGiveIsDescribed) {
  const Asks a = ReadStageScripts();
  EXPECT_FALSE(a.itemsGiven.empty());
  for (int item : a.itemsTested) {
    EXPECT_TRUE(a.itemsGiven.count(item)) << "<ITJ waits for item " << item << ", never given";
  }
  ASSERT_TRUE(LoadScriptFile("ArmsItem.tsc"));
  EXPECT_TRUE(StartEvent(kWeaponEventBase)) << "no weapon";
  EXPECT_TRUE(StartEvent(kItemEventBase)) << "no item";
  for (int item : a.itemsGiven) {
    EXPECT_TRUE(StartEvent(ItemDescriptionEvent(item))) << "item " << item << " undescribed";
  }
  for (int weapon : a.weaponsGiven) {
    EXPECT_TRUE(StartEvent(WeaponDescriptionEvent(weapon))) << "weapon " << weapon;
  }
  // Every use event is an item's that is described too.
  const int32_t size = ScriptTextSize();
  for (int32_t i = 0; i < size; ++i) {
    if (ScriptByteAt(i) != '#') continue;
    const int32_t event = ReadScriptNumber(i + 1);
    if (event > kItemUseEventBase && event < kItemUseEventBase + kEventRange) {
      EXPECT_TRUE(StartEvent(event - kItemUseEventBase + kItemEventBase)) << "use " << event;
      ASSERT_TRUE(LoadScriptFile("ArmsItem.tsc"));
    }
  }
}

TEST_F(ScreensContentTest, EveryDestinationIsDescribedAndReachableFromEveryTeleporter) {
  const Asks a = ReadStageScripts();
  EXPECT_GE(a.keys.size(), 2u) << "at least two teleporters";
  EXPECT_GE(a.selectingStages.size(), 2u);
  for (const std::string& stage : a.selectingStages) {
    for (const auto& [key, event] : a.keyEvents) {
      EXPECT_TRUE(a.events.at(stage).count(event))
          << stage << " opens the stage select but lacks event " << event << " (key " << key << ")";
    }
  }
  ASSERT_TRUE(LoadScriptFile("StageSelect.tsc"));
  EXPECT_TRUE(StartEvent(kStageEventBase));
  for (int key : a.keys) EXPECT_TRUE(StartEvent(StageDescriptionEvent(key))) << "key " << key;
  // And each has a picture.
  for (int key : a.keys) EXPECT_LT(key, layout::stagimg::kStageCount) << "key " << key;
}

TEST_F(ScreensContentTest, EveryIllustrationShownIsCarried) {
  const Asks a = ReadStageScripts();
  EXPECT_FALSE(a.illustrations.empty());
  for (int n : a.illustrations) {
    char name[16];
    std::snprintf(name, sizeof name, "CREDIT%02d", n);
    EXPECT_TRUE(ReloadSurfaceFromResource(name, SurfCreditsPicture)) << name;
  }
}

// Both ways through the credits' flag jump: read to the end command, never more than 16 lines at
// once (none dropped), every line inside the screen's right edge and beside a cast picture with
// art, and long enough for the ending's event, which waits them out.
TEST_F(ScreensContentTest, TheCreditsReadToTheirEnd) {
  for (bool broth : {false, true}) {
    SCOPED_TRACE(broth ? "broth taken" : "broth left");
    ClearGameFlags();
    if (broth) SetFlag(101);
    ASSERT_TRUE(StartCredits());
    int frames = 0, most = 0;
    std::set<int> seen;
    while (Credits.mode != CreditsStopped && frames < 20000) {
      UpdateCredits();
      UpdateCreditLines();
      ++frames;
      int in_use = 0;
      for (int i = 0; i < kCreditLineCount; ++i) {
        const CreditLine& line = CreditLines[i];
        if (!(line.state & kCreditLineInUse)) continue;
        ++in_use;
        if (line.y != kCreditLineStartY - 256) continue;  // made this frame
        EXPECT_LE(line.x / 512 + 6 * static_cast<int>(std::strlen(line.text)), 320) << line.text;
        EXPECT_GE(line.picture, 0);
        EXPECT_LT(line.picture, layout::casts::kCastCount) << line.text;
        if (line.picture > 0) {
          EXPECT_GE(line.x / 512, 160 + 24) << "room for the picture in the right half";
        }
        seen.insert(line.picture);
      }
      most = std::max(most, in_use);
    }
    EXPECT_EQ(Credits.mode, CreditsStopped) << "the credits reach their end";
    EXPECT_LT(most, kCreditLineCount) << "a line was dropped or nearly";
    EXPECT_GE(seen.size(), 7u) << "the whole cast";
    EXPECT_GT(frames, 2000);
    EXPECT_LT(frames, 3300) << "the ending's event (e_Grav) waits 3420 frames from <CRE";
  }
}

}  // namespace

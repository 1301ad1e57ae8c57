#include <gtest/gtest.h>

#include "input/gamepad.h"
#include "input/keys.h"
#include "platform/window.h"
#include "shell/program.h"
#include "support/test_home.h"

namespace {

void Down(int vk, int repeat = 0) { WindowProcedure({PlatMsgKeyDown, vk, repeat}); }
void Up(int vk) { WindowProcedure({PlatMsgKeyUp, vk, 0}); }

TEST(Keys, VirtualKeyTable) {
  const struct {
    int vk;
    KeyBits bit;
  } table[] = {{37, 0x1},      {39, 0x2},      {38, 0x4},     {40, 0x8},      {87, 0x10},
               {88, 0x20},     {90, 0x40},     {83, 0x80},    {65, 0x100},    {16, 0x200},
               {112, 0x400},   {113, 0x800},   {81, 0x1000},  {27, 0x8000},   {188, 0x10000},
               {190, 0x20000}, {191, 0x40000}, {76, 0x80000}, {187, 0x100000}};
  KeyBits all = 0;
  for (const auto& e : table) {
    EXPECT_EQ(KeyBitForVirtualKey(e.vk), e.bit) << e.vk;
    all |= e.bit;
  }
  // Every other virtual key has no bit, F5 included; bits 13, 14 and 21-31 are never set.
  for (int vk = 0; vk < 256; ++vk) {
    KeyBits bit = KeyBitForVirtualKey(vk);
    if (bit == 0) continue;
    bool listed = false;
    for (const auto& e : table) listed |= e.vk == vk;
    EXPECT_TRUE(listed) << vk;
  }
  EXPECT_EQ(KeyBitForVirtualKey(kVirtualKeyF5), 0u);
  EXPECT_EQ(all & 0xFFE06000u, 0u);
}

TEST(Keys, TriggerLastsOneFramePerPress) {
  TestHome home;
  ResetKeys();
  Down(90);
  UpdateKeyTrigger();
  EXPECT_EQ(KeyTrigger, KeyBitZ);
  EXPECT_EQ(KeyHeld, KeyBitZ);
  UpdateKeyTrigger();  // still held: no new press
  EXPECT_EQ(KeyTrigger, 0u);
  Down(88);
  UpdateKeyTrigger();
  EXPECT_EQ(KeyTrigger, KeyBitX);  // only the key that went down
  Up(90);
  Up(88);
  UpdateKeyTrigger();
  EXPECT_EQ(KeyTrigger, 0u);
  EXPECT_EQ(KeyHeld, 0u);
  Down(90);
  UpdateKeyTrigger();
  EXPECT_EQ(KeyTrigger, KeyBitZ);  // a second press triggers again
}

TEST(Keys, ReleaseAndPressWithinOneFrameIsNotSeen) {
  TestHome home;
  ResetKeys();
  Down(90);
  UpdateKeyTrigger();
  Up(90);
  Down(90);
  UpdateKeyTrigger();
  EXPECT_EQ(KeyTrigger, 0u);
  EXPECT_EQ(KeyHeld, KeyBitZ);
}

TEST(Keys, AutoRepeatChangesNothing) {
  TestHome home;
  ResetKeys();
  Down(38, 1);  // a repeat with no press before it sets nothing
  EXPECT_EQ(KeyHeld, 0u);
  Down(38);
  UpdateKeyTrigger();
  Down(38, 1);
  Down(38, 1);
  UpdateKeyTrigger();
  EXPECT_EQ(KeyTrigger, 0u);
  Up(38);
  Down(38, 1);  // a late repeat after the release does not bring the key back
  EXPECT_EQ(KeyHeld, 0u);
}

TEST(Keys, KeysOutsideTheTableAreHandledAndIgnored) {
  TestHome home;
  ResetKeys();
  for (int vk : {13, 32, 17, 18, 114, 186, 189}) {
    EXPECT_EQ(WindowProcedure({PlatMsgKeyDown, vk, 0}), 1) << vk;
    EXPECT_EQ(WindowProcedure({PlatMsgKeyUp, vk, 0}), 1) << vk;
  }
  EXPECT_EQ(KeyHeld, 0u);
}

TEST(Keys, F5SwitchesTheGamepadOffAndSetsNoBit) {
  TestHome home;
  ResetKeys();
  GamepadActive = 1;
  Up(kVirtualKeyF5);
  EXPECT_EQ(GamepadActive, 1);  // the key-up does nothing
  Down(kVirtualKeyF5);
  EXPECT_EQ(GamepadActive, 0);
  EXPECT_EQ(KeyHeld, 0u);
}

}  // namespace

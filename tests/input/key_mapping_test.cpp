#include <gtest/gtest.h>

#include "input/key_mapping.h"
#include "support/test_home.h"

namespace {

Settings Record(int32_t layout, int32_t jump_attack, int32_t confirm) {
  Settings s = {};
  s.movement_layout = layout;
  s.jump_attack = jump_attack;
  s.confirm = confirm;
  return s;
}

TEST(KeyMapping, JumpAttackAndConfirmChoices) {
  const struct {
    int32_t jump_attack, confirm;
    KeyBits jump, shot, ok, cancel;
  } cases[] = {
      {0, 0, KeyBitZ, KeyBitX, KeyBitZ, KeyBitX},
      {0, 1, KeyBitZ, KeyBitX, KeyBitX, KeyBitZ},
      {1, 0, KeyBitX, KeyBitZ, KeyBitX, KeyBitZ},  // X jumps and confirms
      {1, 1, KeyBitX, KeyBitZ, KeyBitZ, KeyBitX},
      // Values outside 0-1 keep the initial keys, whatever the other choice is.
      {7, 1, KeyBitZ, KeyBitX, KeyBitX, KeyBitZ},
      {1, -3, KeyBitX, KeyBitZ, KeyBitZ, KeyBitX},
  };
  TestHome home;
  for (const auto& c : cases) {
    ApplyKeyMapping(Record(0, c.jump_attack, c.confirm));
    SCOPED_TRACE(testing::Message() << "jump/attack " << c.jump_attack << " confirm " << c.confirm);
    EXPECT_EQ(KeyJump, c.jump);
    EXPECT_EQ(KeyShot, c.shot);
    EXPECT_EQ(KeyOk, c.ok);
    EXPECT_EQ(KeyCancel, c.cancel);
  }
}

TEST(KeyMapping, MovementLayouts) {
  TestHome home;
  ApplyKeyMapping(Record(1, 0, 0));
  EXPECT_EQ(KeyLeft, KeyBitComma);
  EXPECT_EQ(KeyUp, 0x180000u);
  EXPECT_EQ(KeyRight, KeyBitSlash);
  EXPECT_EQ(KeyDown, KeyBitPeriod);
  // Holding L alone counts as up, as does the key numbered 0xBB alone.
  EXPECT_NE(KeyBitL & KeyUp, 0u);
  EXPECT_NE(KeyBitOemPlus & KeyUp, 0u);
  EXPECT_EQ(KeyBitUpArrow & KeyUp, 0u);

  for (int32_t layout : {0, 2, -1}) {
    ApplyKeyMapping(Record(layout, 0, 0));
    EXPECT_EQ(KeyLeft, KeyBitLeftArrow) << layout;
    EXPECT_EQ(KeyUp, KeyBitUpArrow) << layout;
    EXPECT_EQ(KeyRight, KeyBitRightArrow) << layout;
    EXPECT_EQ(KeyDown, KeyBitDownArrow) << layout;
  }
}

TEST(KeyMapping, ReverseMarkerSwapsTheWeaponKeys) {
  TestHome home;
  ApplyKeyMapping(Record(1, 0, 0));
  EXPECT_EQ(KeyArmsNext, KeyBitS);
  EXPECT_EQ(KeyArmsPrev, KeyBitA);

  home.Write("s_reverse", "");
  Settings s = Record(1, 0, 0);
  s.pad_buttons[0] = PadFunctionArmsNext;
  s.pad_buttons[1] = PadFunctionArmsPrev;
  ApplyKeyMapping(s);
  EXPECT_EQ(KeyArmsNext, KeyBitA);
  EXPECT_EQ(KeyArmsPrev, KeyBitS);
  EXPECT_EQ(KeyLeft, KeyBitComma);  // the layout is unaffected
  EXPECT_EQ(KeyUp, KeyBitL | KeyBitOemPlus);
  // The pad's weapon buttons follow the swapped keys.
  EXPECT_EQ(PadButtonKeys[0], KeyBitA);
  EXPECT_EQ(PadButtonKeys[1], KeyBitS);
  EXPECT_EQ(KeyItem, KeyBitQ);
  EXPECT_EQ(KeyMap, KeyBitW);
}

TEST(KeyMapping, PadButtonsTakeTheMasksOfTheirFunctions) {
  TestHome home;
  Settings s = Record(0, 1, 0);  // X jumps, Z attacks
  const int32_t buttons[8] = {1, 2, 3, 4, 5, 6, 1, 0};
  std::copy(buttons, buttons + 8, s.pad_buttons);
  ApplyKeyMapping(s);
  const KeyBits expected[8] = {KeyBitX, KeyBitZ, KeyBitS, KeyBitQ, KeyBitW, KeyBitA, KeyBitX, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(PadButtonKeys[i], expected[i]) << "button " << i + 1;

  // Values without a function give the button none, and a later mapping clears old ones.
  const int32_t none[8] = {0, 7, -1, 100, 0, 0, 0, 0};
  std::copy(none, none + 8, s.pad_buttons);
  ApplyKeyMapping(s);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(PadButtonKeys[i], 0u) << "button " << i + 1;
}

}  // namespace

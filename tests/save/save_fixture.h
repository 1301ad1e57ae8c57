// The real program on small stages, with hooks into its frames of play: saving and loading as
// the game does them, between two frames.
#pragma once

#include <functional>

#include "save/profile.h"
#include "save/profile_bytes.h"
#include "shell/shell_fixture.h"

class SaveTest : public ShellTest {
 protected:
  static constexpr int kZ = 90;
  static constexpr int kDown = 40;
  static constexpr int kUp = 38;

  void SetUp() override;

  // Plays until `play_frames` frames of the action mode have been presented, calling
  // `on_play(n)` after the n-th of them (n from 0). `start` chooses the way into play; with
  // OwnKeys the test has held the keys that get there.
  enum Start { NewGame, ContinueOnTitle, ContinueDirectly, OwnKeys };
  void Play(Start start, int play_frames, const std::function<void(int)>& on_play);

  // A profile of stage 14 ("Shack", 30 x 16 tiles) laid out by hand: the player at tile (5, 3)
  // with 5 of 10 life, two weapons, three items, a destination and flags.
  static ProfileBytes ShackProfile();

  // The fields of the running game a profile holds, as the writer would lay them out.
  static std::vector<uint8_t> GameAsBytes();
};

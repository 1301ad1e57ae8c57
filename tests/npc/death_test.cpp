// Death: the sound, the smoke, the drops the experience buys, the flag, the damage number and
// the death marker; and the drop helpers on their own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "common/random.h"
#include "npc/npc.h"
#include "npc/npc_fixture.h"
#include "player/weapons.h"
#include "projectiles/caret.h"
#include "projectiles/damage_number.h"
#include "script/flags.h"

namespace {

using DeathTest = NpcTest;

// The next RandomRange (min, max) the game will draw, without drawing it.
int32_t PeekRange(int32_t min, int32_t max) {
  // Drawing and then seeding with the saved state puts the generator back, so the game's next draw
  // gives this same value.
  const uint32_t state = RandomState();
  const int32_t r = RandomRange(min, max);
  SeedRandom(state);
  return r;
}

// Seeds the generator so that the next RandomRange (1, 5) gives r.
void ArrangeDropDraw(int32_t r) {
  // There is no upper bound, so r must lie in 1 to 5 or the search never ends. PeekRange restores
  // each seed, which leaves the generator just before the wanted draw.
  for (uint32_t seed = 0;; ++seed) {
    SeedRandom(seed);
    if (PeekRange(1, 5) == r) return;
  }
}

// The case tables fill this by position, so the order of the fields matters: {0, 0, 4, 27, 0} is
// four crystals worth 27 together.
struct Drops {
  int hearts = 0, ammo = 0, crystals = 0, crystal_exp = 0, amount = 0;
};
Drops CountDrops() {
  Drops d;
  for (const Npc& n : Npcs) {
    if (!(n.status & NpcAlive)) continue;
    // The amount is overwritten, not summed, so it means something only when a single heart or
    // ammo pickup lies there.
    if (n.type == NpcHeartPickup) d.hearts++, d.amount = n.exp;
    if (n.type == NpcAmmoPickup) d.ammo++, d.amount = n.exp;
    if (n.type == NpcExpCrystal) d.crystals++, d.crystal_exp += n.exp;
  }
  return d;
}

TEST_F(DeathTest, TheDropDrawDecidesWhatIsLeft) {
  struct Case {
    int32_t draw;
    int32_t exp;
    bool missile;
    Drops want;
  };
  // Crystals come in 20, 5 and 1: exp 27 leaves 20 + 5 + 1 + 1, four crystals, and exp 10 leaves 5
  // + 5, two.
  const Case cases[] = {
      {1, 10, false, {1, 0, 0, 0, 6}},  {1, 6, false, {1, 0, 0, 0, 2}},
      {2, 10, true, {0, 1, 0, 0, 3}},   {2, 3, true, {0, 1, 0, 0, 1}},
      {2, 10, false, {0, 0, 2, 10, 0}},  // no weapon with ammunition: crystals instead
      {3, 27, false, {0, 0, 4, 27, 0}}, {4, 1, false, {0, 0, 1, 1, 0}},
      {5, 10, false, {0, 0, 2, 10, 0}},
  };
  for (const Case& c : cases) {
    ClearNpcs();
    ClearWeapons();
    if (c.missile) WeaponList[0] = {WeaponMissile, 1, 0, 10, 0};
    Npc& n = Spawn(NpcBarrier, 5, 5, DirLeft, 100);
    n.exp = c.exp;
    // Seeded last, right before the kill, because any draw in between would use up the arranged
    // one.
    ArrangeDropDraw(c.draw);
    KillNpc(&n, true);
    EXPECT_EQ(n.status, 0) << "without trait 0x8000 the slot is freed";
    const Drops d = CountDrops();
    EXPECT_EQ(d.hearts, c.want.hearts) << c.draw << "/" << c.exp;
    EXPECT_EQ(d.ammo, c.want.ammo) << c.draw << "/" << c.exp;
    EXPECT_EQ(d.crystals, c.want.crystals) << c.draw << "/" << c.exp;
    EXPECT_EQ(d.crystal_exp, c.want.crystal_exp) << c.draw << "/" << c.exp;
    // Zero marks the crystal cases; a stray pickup there still fails on the heart and ammo counts.
    if (c.want.amount) {
      EXPECT_EQ(d.amount, c.want.amount) << c.draw << "/" << c.exp;
    }
  }
}

TEST_F(DeathTest, SmokeBySizeThenTheFlag) {
  struct Case {
    int32_t size, puffs;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 3}, Case{2, 7}, Case{3, 12}}) {
    ClearNpcs();
    ClearCarets();
    Silence();
    NpcTypeInfo row = Row(13);
    row.size = static_cast<uint8_t>(c.size);
    row.deathSound = SoundEnemyDefeated;
    row.viewBox.back = 16;
    // The edited row goes in before the spawn and the kill, so both see this case's size, sound
    // and 16 px radius.
    SetRow(13, row);
    Npc& n = Spawn(NpcBarrier, 10, 10, DirLeft, 100);
    // Each size has its own flag, 300 to 303, so one set by an earlier case can't satisfy the
    // check.
    n.flagId = 300 + c.size;
    // Taken after the spawn, so only draws made by the kill count.
    const uint32_t before = RandomState();
    KillNpc(&n, true);
    EXPECT_EQ(LiveOfType(NpcSmoke), c.puffs) << c.size;
    EXPECT_EQ(CaretsOfType(CaretBlastFlash), c.size ? 1 : 0) << c.size;
    EXPECT_TRUE(Started(SoundEnemyDefeated));
    EXPECT_TRUE(GetFlag(300 + c.size));
    if (c.size == 0) {
      EXPECT_EQ(RandomState(), before) << "no smoke and no exp: no draw at all";
    }
    // Each puff within the view back's radius, on whole pixels.
    for (const Npc& s : Npcs) {
      if (!(s.status & NpcAlive) || s.type != 4) continue;
      EXPECT_LE(std::abs(s.x - 10 * kTile), 16 * kPx);
      EXPECT_LE(std::abs(s.y - 10 * kTile), 16 * kPx);
      // A puff left of or above the centre gives a negative offset, but its remainder is still 0
      // on a whole pixel.
      EXPECT_EQ((s.x - 10 * kTile) % kPx, 0);
      EXPECT_EQ(s.direction, DirLeft);
    }
  }
}

TEST_F(DeathTest, DamageNumbersAndTheDeathMarker) {
  NpcTypeInfo row = Row(13);
  row.traits = TraitShowDamage;
  SetRow(13, row);
  // Facing right, so that DirLeft on the marker proves the direction was reset and not just kept.
  Npc& n = Spawn(NpcBarrier, 7, 8, DirRight, 100);
  n.damageTally = -12;
  KillNpc(&n, true);
  EXPECT_EQ(n.status, NpcAlive);
  EXPECT_EQ(n.type, NpcDeathMarker) << "a death marker in its place";
  EXPECT_EQ(n.x, 7 * kTile);
  EXPECT_EQ(n.y, 8 * kTile);
  EXPECT_EQ(n.direction, DirLeft);
  EXPECT_EQ(n.damageTally, 0);
  ASSERT_EQ(DamageNumbersShown(), 1);
  EXPECT_EQ(DamageNumbers[0].value, -12);
  // Compared by address: the marker takes over the same slot, so the number's pointer to x stays
  // good.
  EXPECT_EQ(DamageNumbers[0].followX, &n.x) << "the number stays with the marker";
  NpcFrames(100);
  EXPECT_EQ(n.status, NpcAlive);
  NpcFrame();
  EXPECT_EQ(n.status, 0) << "the marker frees itself after 100 frames";

  // Killed without a marker, a 0x8000 character lives on to drop again, its damage shown once.
  ClearDamageNumbers();
  Npc& m = Spawn(NpcBarrier, 7, 8, DirLeft, 100);
  m.damageTally = -5;
  // The draw isn't arranged here. A 1 leaves a heart and the other values a crystal when no weapon
  // has ammunition, so the check below accepts either.
  m.exp = 1;
  KillNpc(&m, false);
  EXPECT_EQ(m.type, NpcBarrier);
  EXPECT_EQ(m.status, NpcAlive);
  EXPECT_EQ(DamageNumbersShown(), 1);
  EXPECT_GE(LiveOfType(NpcExpCrystal) + LiveOfType(NpcHeartPickup), 1);
  // A tally left over from the kill would show up here as a second number.
  DrawNpcs(0, 0);
  EXPECT_EQ(DamageNumbersShown(), 1);
  EXPECT_EQ(DamageNumbers[0].value, -5) << "the same damage is not shown again";
}

TEST_F(DeathTest, ExpDropsSplitIntoCrystalsUntilTheSlotsRunOut) {
  struct Case {
    int32_t total;
    std::vector<int32_t> pieces;
  };
  // The largest piece that fits goes first: 27 gives 20, then 5 from the remaining 7, then 1 and
  // 1. Zero and negative totals give nothing.
  const Case cases[] = {
      {0, {}}, {4, {1, 1, 1, 1}}, {27, {20, 5, 1, 1}}, {45, {20, 20, 5}}, {-3, {}}};
  for (const Case& c : cases) {
    ClearNpcs();
    Npcs[257].status = NpcAlive;  // the search steps over taken slots
    SpawnExpDrop(kTile, kTile, c.total);
    std::vector<int32_t> got;
    for (const Npc& n : Npcs) {
      if ((n.status & NpcAlive) && n.type == NpcExpCrystal) got.push_back(n.exp);
    }
    // Slots are read in rising order, so this also checks that the larger pieces were spawned
    // first.
    EXPECT_EQ(got, c.pieces) << c.total;
    if (!c.pieces.empty()) {
      EXPECT_EQ(Npcs[256].type, NpcExpCrystal);
    }
  }
  // Two free slots left: 27 stops after the 20 and the 5.
  ClearNpcs();
  // Fills 256 to 509 and leaves only 510 and 511 free; the last 2 exp of the 27 are then lost.
  for (int i = 256; i < kNpcCount - 2; ++i) Npcs[i].status = NpcAlive;
  SpawnExpDrop(kTile, kTile, 27);
  EXPECT_EQ(LiveOfType(NpcExpCrystal), 2);
  EXPECT_EQ(Npcs[510].exp, 20);
  EXPECT_EQ(Npcs[511].exp, 5);
  EXPECT_FALSE(SpawnHeartDrop(kTile, kTile, 2)) << "no room";
  // With a missile weapon in the list, the refusal below can only come from the lack of a slot.
  WeaponList[0] = {WeaponHeavyMissile, 1, 0, 10, 0};
  EXPECT_FALSE(SpawnAmmoDrop(kTile, kTile, 1)) << "no room";
}

TEST_F(DeathTest, AmmoDropsChooseAmongTheMissileWeapons) {
  EXPECT_FALSE(SpawnAmmoDrop(kTile, kTile, 1)) << "no weapon with ammunition";
  // This entry is no candidate, so the heavy missile is the sole choice although it stands second
  // in the list.
  WeaponList[0] = {2, 1, 0, 0, 0};
  WeaponList[1] = {WeaponHeavyMissile, 1, 0, 10, 0};
  EXPECT_TRUE(SpawnAmmoDrop(kTile, kTile, 3));
  EXPECT_EQ(Npcs[256].type, NpcAmmoPickup);
  EXPECT_EQ(Npcs[256].eventId, 1) << "the heavy missile's candidate";
  EXPECT_EQ(Npcs[256].exp, 3);
  // With both, the draw r (1 to 20) picks candidate r % 2 in list order.
  WeaponList[2] = {WeaponMissile, 1, 0, 10, 0};
  for (int i = 0; i < 6; ++i) {
    // Peeked before the spawn, which must make this very draw first: r = 7 picks candidate 1, the
    // missile, and r = 8 picks candidate 0, the heavy missile.
    const int32_t r = PeekRange(1, 20);
    // Emptying the array makes each new pickup land in slot 256, where the check looks.
    ClearNpcs();
    ASSERT_TRUE(SpawnAmmoDrop(kTile, kTile, 1));
    const int32_t want = r % 2 == 0 ? 1 : 0;  // list order: heavy (1), then missile (0)
    EXPECT_EQ(Npcs[256].eventId, want) << r;
  }
}

}  // namespace

// The companions and what they carry: the guns in the companion's hands with their bursts, the
// bubble under water, the Sage on the courier's back, the held gun, the pet with its gun, and
// the flying mount's parts; each follows its parent and goes when the parent does.
#include <gtest/gtest.h>

#include "common/game_state.h"
#include "content/layout.h"
#include "input/key_mapping.h"
#include "npc/cast_scene_fixture.h"
#include "npc/companion.h"
#include "player/player.h"
#include "projectiles/bullet.h"
#include "projectiles/caret.h"

namespace {

using CompanionsTest = CastTest;

// Open air with a floor at row 18, and a pool at columns 12-15.
const TextMap kRoom = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "............wwww....", "............wwww....", "............wwww....", "............wwww....",
    "............wwww....", "............wwww....", "####################"};

void PutPlayerAway() {
  GamePlayer.x = 200 * kTile;
  GamePlayer.y = 200 * kTile;
}

int BulletsGoing(int type, int direction) {
  int count = 0;
  for (const Bullet& b : Bullets) {
    count += (b.status & kBulletLive) && b.type == type && b.direction == direction ? 1 : 0;
  }
  return count;
}

// The gun sits at the companion's hands: 5 px ahead and 2 px down, or upright 5 px above its
// centre while it looks up (its frames 5-9, numbered as the player's), facing its way.
TEST_F(CompanionsTest, TheGunsFollowTheCompanionsHands) {
  struct Case {
    int gun;
    int facing;
    int frame;
    int32_t dx, dy;
    Rect picture;
  };
  namespace regu = layout::npcregu;
  const Case cases[] = {
      {NpcCompanionGun, DirLeft, 0, -5, 2, regu::CompanionGunLeft(0)},
      {NpcCompanionGun, DirRight, 4, 5, 2, regu::CompanionGunRight(0)},
      {NpcCompanionGun, DirLeft, 5, 0, -5, regu::CompanionGunLeft(1)},
      {NpcCompanionGun, DirRight, 9, 0, -5, regu::CompanionGunRight(1)},
      {NpcCompanionGun, DirLeft, 10, -5, 2, regu::CompanionGunLeft(0)},
      {NpcCompanionGun2, DirRight, 0, 5, 2, regu::CompanionGun2Right(0)},
      {NpcCompanionGun2, DirLeft, 7, 0, -5, regu::CompanionGun2Left(1)},
  };
  SetMap(kRoom);
  PutPlayerAway();
  for (const Case& c : cases) {
    ClearNpcs();
    Npc& companion = StandIn(5, 5);
    Npc& gun = Child(c.gun, companion);
    companion.direction = c.facing;
    companion.animFrame = c.frame;
    companion.x += Pixels(3);  // it has moved since the gun was made
    NpcFrame();
    EXPECT_EQ(gun.x, companion.x + Pixels(c.dx)) << c.gun << " frame " << c.frame;
    EXPECT_EQ(gun.y, companion.y + Pixels(c.dy)) << c.gun << " frame " << c.frame;
    EXPECT_EQ(gun.direction, c.facing);
    EXPECT_TRUE(SameRect(gun.spriteRect, c.picture)) << c.gun << " frame " << c.frame;
  }
}

// The companion's counter2 becoming 10 starts one burst: 60 frames of a shot every 6 frames
// (the first gun, the machine gun's level-3 shot) or every 12 (the second, the beam's), each
// with a muzzle flash, along the facing or up while looking up. A signal left standing fires
// no second burst; signalled again, the gun fires again.
TEST_F(CompanionsTest, ASignalledGunFiresOneBurst) {
  struct Case {
    int gun;
    int frame;  // the companion's
    int bullet;
    int direction;
    int shots;
  };
  const Case cases[] = {
      {NpcCompanionGun, 0, BulletGunLevel3, DirLeft, 10},
      {NpcCompanionGun, 6, BulletGunLevel3, DirUp, 10},
      {NpcCompanionGun2, 0, BulletBeamLevel3, DirLeft, 5},
  };
  SetMap(kRoom);
  PutPlayerAway();
  for (const Case& c : cases) {
    ClearNpcs();
    ClearBullets();
    ClearCarets();
    Npc& companion = StandIn(5, 5);
    companion.animFrame = c.frame;
    Npc& gun = Child(c.gun, companion);
    NpcFrames(5);
    EXPECT_EQ(CountLiveBullets(), 0) << "no signal, no shot";
    companion.counter2 = kCompanionFireSignal;
    NpcFrame();
    ASSERT_EQ(BulletsGoing(c.bullet, c.direction), 1) << c.gun << ": the first shot at once";
    const Bullet& first = Bullets[0];
    if (c.direction == DirUp) {
      EXPECT_EQ(first.x, gun.x);
      EXPECT_EQ(first.y, gun.y - Pixels(7));
    } else {
      EXPECT_EQ(first.x, gun.x - Pixels(7));
      EXPECT_EQ(first.y, gun.y);
    }
    NpcFrames(99);
    EXPECT_EQ(BulletsGoing(c.bullet, c.direction), c.shots) << c.gun;
    EXPECT_EQ(CountLiveBullets(), c.shots) << c.gun << ": one burst only";
    EXPECT_EQ(CaretsOfType(CaretShotFlash), c.shots) << c.gun;

    companion.counter2 = 0;
    NpcFrame();
    companion.counter2 = kCompanionFireSignal;
    NpcFrames(60);
    EXPECT_EQ(CountLiveBullets(), 2 * c.shots) << c.gun << ": a second burst";
  }
}

// A carried thing whose parent's slot is freed, or given to another character, goes at once;
// one made with no parent at all (a script placing it) stays where it was put.
TEST_F(CompanionsTest, CarriedThingsGoWithTheirParent) {
  SetMap(kRoom);
  PutPlayerAway();
  for (int type : {NpcCompanionGun, NpcCompanionGun2, NpcCompanionBubble, NpcHeldGun, NpcPetGun,
                   NpcAttachedPart}) {
    ClearNpcs();
    Npc& parent = StandIn(5, 5);
    Npc& freed = Child(type, parent, DirLeft, 1);
    NpcFrame();
    ASSERT_TRUE(freed.status & NpcAlive) << type;
    parent.status = 0;
    NpcFrame();
    EXPECT_EQ(freed.status, 0) << type << ": its parent was freed";

    ClearNpcs();
    Npc& first = StandIn(5, 5);
    Npc& stranded = Child(type, first, DirLeft, 1);
    first.status = 0;
    Npc& stranger = Spawn(NpcPlaceholder, 9, 5, DirLeft, 0);
    ASSERT_EQ(&stranger, &first) << "the stranger takes the parent's slot";
    NpcFrame();
    EXPECT_EQ(stranded.status, 0) << type << ": it does not follow a stranger";

    ClearNpcs();
    Npc& alone = Spawn(type, 7, 6);
    NpcFrames(3);
    EXPECT_TRUE(alone.status & NpcAlive) << type;
    EXPECT_EQ(alone.x, 7 * kTile) << type;
    EXPECT_EQ(alone.y, 6 * kTile) << type;
    EXPECT_GT(alone.spriteRect.right, alone.spriteRect.left) << type << " shows its picture";
  }
}

// The bubble closes half the distance to the companion each frame and shows only while the
// companion is in water.
TEST_F(CompanionsTest, TheBubbleShowsOnlyWhileTheCompanionIsInWater) {
  SetMap(kRoom);
  PutPlayerAway();
  Npc& companion = StandIn(5, 5);
  Npc& bubble = Child(NpcCompanionBubble, companion);
  bubble.x = companion.x - Pixels(64);
  bubble.y = companion.y + Pixels(32);
  NpcFrame();
  EXPECT_EQ(bubble.x, companion.x - Pixels(32));
  EXPECT_EQ(bubble.y, companion.y + Pixels(16));
  NpcFrame();
  EXPECT_EQ(bubble.x, companion.x - Pixels(16));
  EXPECT_EQ(bubble.spriteRect.right, 0) << "dry: hidden";
  companion.x = 13 * kTile;
  companion.y = 14 * kTile;
  NpcFrames(2);  // the map pass finds the companion in the pool, the bubble reads it
  ASSERT_TRUE(companion.hitFlags & HitWater);
  EXPECT_GT(bubble.spriteRect.right, bubble.spriteRect.left) << "in water: shown";
}

// The Sage rides 8 px above the courier and 3 px behind him, facing his way, a pixel lower on
// the stepping frames of his walk; state 10 floats away up and right at 256 a frame each way;
// state 20 leaves a death marker in 64 rising puffs.
TEST_F(CompanionsTest, TheSageRidesOnTheCouriersBackUntilHeFloatsAway) {
  struct Case {
    int facing;
    int walk_frame;
    int32_t dx, dy;
  };
  const Case cases[] = {
      {DirLeft, 0, 3, -8}, {DirRight, 0, -3, -8}, {DirRight, 1, -3, -7},
      {DirLeft, 3, 3, -7}, {DirLeft, 6, 3, -7},   {DirLeft, 2, 3, -8},
  };
  SetMap(kRoom);
  for (const Case& c : cases) {
    ClearNpcs();
    GamePlayer.x = 5 * kTile;
    GamePlayer.y = 10 * kTile;
    GamePlayer.direction = c.facing;
    GamePlayer.animFrame = c.walk_frame;
    Npc& sage = Spawn(NpcCarriedCompanion2, 2, 2);
    NpcFrame();
    EXPECT_EQ(sage.x, GamePlayer.x + Pixels(c.dx)) << c.facing << " " << c.walk_frame;
    EXPECT_EQ(sage.y, GamePlayer.y + Pixels(c.dy)) << c.facing << " " << c.walk_frame;
    EXPECT_EQ(sage.direction, c.facing);
  }
  Npc& sage = Npcs[0];
  sage.state = 10;
  const int32_t x = sage.x, y = sage.y;
  NpcFrames(4);
  EXPECT_EQ(sage.x, x + 4 * 256);
  EXPECT_EQ(sage.y, y - 4 * 256);
  EXPECT_EQ(sage.direction, DirRight);
  sage.state = 20;
  NpcFrame();
  EXPECT_EQ(sage.type, NpcDeathMarker);
  int rising = 0;
  for (const Npc& n : Npcs) rising += (n.status & NpcAlive) && n.type == NpcSmoke ? 1 : 0;
  EXPECT_EQ(rising, 64);
}

// The held gun is 8 px ahead of its holder, a pixel higher on the holder's frames 3 and 5.
TEST_F(CompanionsTest, TheHeldGunBobsOnTheHoldersStepFrames) {
  SetMap(kRoom);
  PutPlayerAway();
  Npc& holder = StandIn(5, 5);
  Npc& gun = Child(NpcHeldGun, holder);
  for (int frame = 0; frame < 7; ++frame) {
    holder.animFrame = frame;
    holder.direction = frame % 2 == 0 ? DirLeft : DirRight;
    NpcFrame();
    const int32_t ahead = holder.direction == DirLeft ? -Pixels(8) : Pixels(8);
    EXPECT_EQ(gun.x, holder.x + ahead) << frame;
    EXPECT_EQ(gun.y, holder.y - (frame == 3 || frame == 5 ? Pixels(1) : 0)) << frame;
    EXPECT_TRUE(SameRect(gun.spriteRect, holder.direction == DirLeft
                                             ? layout::npcregu::HeldGunLeft
                                             : layout::npcregu::HeldGunRight));
  }
}

// Flit brings its gun on its first frame and keeps closing half the distance to its place:
// 10 px behind the courier and 5 px above his centre, 16 px over him while he looks up, 16 px
// under him while he looks down; its gun sits beside, on top of or under it.
TEST_F(CompanionsTest, ThePetKeepsToItsPlaceAndCarriesItsGun) {
  struct Case {
    bool look_up, look_down;
    int facing;
    int32_t px, py;  // the pet's place from the player, pixels
    int32_t gx, gy;  // the gun's from the pet, pixels
    int gun_cell;
  };
  const Case cases[] = {
      {false, false, DirLeft, 10, -5, -6, 3, 0},
      {false, false, DirRight, -10, -5, 6, 3, 0},
      {true, false, DirLeft, 0, -16, 0, -6, 1},
      {false, true, DirRight, 0, 16, 0, 7, 2},
  };
  SetMap(kRoom);
  for (const Case& c : cases) {
    ClearNpcs();
    GamePlayer.x = 6 * kTile;
    GamePlayer.y = 10 * kTile;
    GamePlayer.direction = c.facing;
    GamePlayer.lookUp = c.look_up;
    GamePlayer.lookDown = c.look_down;
    GamePlayer.animFrame = 0;
    Npc& pet = Spawn(NpcPlayerPet, 6, 6);
    NpcFrame();
    ASSERT_EQ(LiveOfType(NpcPetGun), 1);
    const int32_t tx = GamePlayer.x + Pixels(c.px), ty = GamePlayer.y + Pixels(c.py);
    EXPECT_EQ(pet.x, 6 * kTile + (tx - 6 * kTile) / 2);
    EXPECT_EQ(pet.y, 6 * kTile + (ty - 6 * kTile) / 2);
    NpcFrames(30);
    EXPECT_LE(std::abs(pet.x - tx), 1);
    EXPECT_LE(std::abs(pet.y - ty), 1);
    EXPECT_EQ(pet.direction, c.facing);
    const Npc* gun = nullptr;
    for (const Npc& n : Npcs) {
      if ((n.status & NpcAlive) && n.type == NpcPetGun) gun = &n;
    }
    ASSERT_NE(gun, nullptr);
    const int32_t sign = c.facing == DirLeft ? -1 : 1;
    EXPECT_EQ(gun->x, pet.x + (c.gx == 0 ? 0 : sign * Pixels(std::abs(c.gx))));
    EXPECT_EQ(gun->y, pet.y + Pixels(c.gy));
    const Rect want = c.facing == DirLeft ? layout::npcregu::PetGunLeft(c.gun_cell)
                                          : layout::npcregu::PetGunRight(c.gun_cell);
    EXPECT_TRUE(SameRect(gun->spriteRect, want)) << c.gun_cell;
  }
  GamePlayer.lookUp = GamePlayer.lookDown = 0;
}

// A press of the fire key while the player has control shoots the pet's shot from the pet,
// with a muzzle flash and the laser sound, up from the top and down from the underside; never
// more than two at once, and none without control.
TEST_F(CompanionsTest, ThePetsGunShootsOnTheFireKeyTwoAtATime) {
  SetMap(kRoom);
  GamePlayer.x = 6 * kTile;
  GamePlayer.y = 10 * kTile;
  GamePlayer.direction = DirRight;
  Npc& pet = Spawn(NpcPlayerPet, 6, 9);
  NpcFrames(20);
  GameStateFlags = StateWorldUpdate | StatePlayerControl;
  KeyTrigger = KeyShot;
  NpcFrame();
  ASSERT_EQ(BulletsGoing(BulletCharacterPierce, DirRight), 1);
  EXPECT_EQ(Bullets[0].x, pet.x);
  EXPECT_EQ(Bullets[0].y, pet.y);
  EXPECT_EQ(CaretsOfType(CaretShotFlash), 1);
  EXPECT_TRUE(Started(SoundLaserShot));
  KeyTrigger = 0;
  NpcFrame();
  EXPECT_EQ(CountBulletsOfType(BulletCharacterPierce), 1) << "held, not pressed: no shot";
  GamePlayer.lookUp = 1;
  NpcFrames(20);
  KeyTrigger = KeyShot;
  NpcFrame();
  EXPECT_EQ(BulletsGoing(BulletCharacterPierce, DirUp), 1);
  NpcFrame();
  EXPECT_EQ(CountBulletsOfType(BulletCharacterPierce), 2) << "two at once at most";
  GamePlayer.lookUp = 0;
  ClearBullets();
  GameStateFlags = StateWorldUpdate;
  NpcFrame();
  EXPECT_EQ(CountLiveBullets(), 0) << "no control, no shot";
  KeyTrigger = 0;
}

// A mount's part keeps its place by direction (0: 14 px left, 1: 14 px right, 2: 7 px left,
// 3: 4 px right, all 10 px down) and shows that frame of the player's sheet; another direction
// shows nothing.
TEST_F(CompanionsTest, TheMountsPartsKeepTheirPlaces) {
  const int32_t dx[] = {-14, 14, -7, 4};
  SetMap(kRoom);
  PutPlayerAway();
  for (int d = 0; d < 4; ++d) {
    ClearNpcs();
    Npc& mount = StandIn(5, 5);
    Npc& part = Child(NpcAttachedPart, mount, d);
    mount.x += Pixels(20);
    NpcFrame();
    EXPECT_EQ(part.x, mount.x + Pixels(dx[d])) << d;
    EXPECT_EQ(part.y, mount.y + Pixels(10)) << d;
    EXPECT_TRUE(SameRect(part.spriteRect, layout::mychar::MountPart(d))) << d;
  }
  ClearNpcs();
  Npc& mount = StandIn(5, 5);
  Npc& odd = Child(NpcAttachedPart, mount, 7);
  NpcFrame();
  EXPECT_TRUE(odd.status & NpcAlive);
  EXPECT_EQ(odd.spriteRect.right, 0);
}

}  // namespace

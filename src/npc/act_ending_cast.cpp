// The ending's cast (type 352): one type for every member, chosen by its direction value.
#include "content/layout.h"
#include "graphics/surface.h"
#include "npc/cast_shared.h"
#include "npc/routines_331_360.h"

namespace {

// A member's pictures (falling, then standing, each facing left and right), the sheet they are
// on, and its drawing box when it is not the usual 16 x 16.
struct CastMember {
  Rect fall_left, fall_right, stand_left, stand_right;
  bool stage_sheet;  // drawn from the stage's first sheet (21), else the cast sheet
  bool taller;       // 24 px tall
  bool wider;        // 32 px wide
};

namespace regu = layout::npcregu;
namespace field = layout::field;

// Members 0-6, 10 and 11 are on the cast sheet; 7-9, 12 and 13 on the first sheet of the
// ending's stage (the boneyard's, Npc\NpcField, holds them). Members 2, 4, 9 and 12 are tall,
// member 9 also wide.
constexpr CastMember kMembers[] = {
    // 0 the courier (a held item in hand)
    {regu::CourierEndingLeft(0), regu::CourierEndingRight(0), regu::CourierEndingLeft(1),
     regu::CourierEndingRight(1), false, false, false},
    // 1 Osk, the elder
    {regu::ElderLeft(2), regu::ElderRight(2), regu::ElderLeft(0), regu::ElderRight(0), false, false,
     false},
    // 2 the Sage
    {regu::SageSceneLeft(5), regu::SageSceneRight(5), regu::SageSceneLeft(0),
     regu::SageSceneRight(0), false, true, false},
    // 3 Pell, the lamp-girl
    {regu::LampGirlLeft(1), regu::LampGirlRight(1), regu::LampGirlLeft(0), regu::LampGirlRight(0),
     false, false, false},
    // 4 the keeper of the wells
    {regu::KeeperSceneLeft(2), regu::KeeperSceneRight(2), regu::KeeperSceneLeft(0),
     regu::KeeperSceneRight(0), false, true, false},
    // 5 Brann, the digger
    {regu::DiggerLeft(1), regu::DiggerRight(1), regu::DiggerLeft(0), regu::DiggerRight(0), false,
     false, false},
    // 6 the wanderer
    {regu::WandererWalkLeft(0), regu::WandererWalkRight(0), regu::WandererStandLeft,
     regu::WandererStandRight, false, false, false},
    // 7 the marrow spirit
    {field::SpiritLeft(0), field::SpiritRight(0), field::SpiritLeft(1), field::SpiritRight(1), true,
     false, false},
    // 8 a puppy of Nanny's
    {field::PuppyLeft(0), field::PuppyRight(0), field::PuppyLeft(1), field::PuppyRight(1), true,
     false, false},
    // 9 the Seer's warden
    {field::WardenLeft(0), field::WardenRight(0), field::WardenLeft(1), field::WardenRight(1), true,
     true, true},
    // 10 the hopper
    {regu::HopperLeft(2), regu::HopperRight(2), regu::HopperLeft(0), regu::HopperRight(0), false,
     false, false},
    // 11 Nanny
    {regu::NannySceneLeft(2), regu::NannySceneRight(2), regu::NannySceneLeft(0),
     regu::NannySceneRight(0), false, false, false},
    // 12 the Seer
    {field::SeerLeft(0), field::SeerRight(0), field::SeerLeft(1), field::SeerRight(1), true, true,
     false},
    // 13 a rescued hatchling
    {field::HatchlingLeft(0), field::HatchlingRight(0), field::HatchlingLeft(1),
     field::HatchlingRight(1), true, false, false},
};
constexpr int32_t kMemberCount = static_cast<int32_t>(sizeof kMembers / sizeof kMembers[0]);
constexpr int32_t kNoMember = -1;

}  // namespace

// The direction it is made with says who it is (the hundreds) and which way it faces (the
// rest: 2 right, anything else left); it keeps the member in counter1 and the facing in
// direction. It falls (gravity 64) in its first picture and stands in its second once it has
// landed. The courier brings a held item (type 145) in hand. A negative value, or a member
// number past the cast, shows nothing.
void ActEndingCast(Npc& n) {
  if (n.state == 0) {
    n.state = 1;
    const int32_t member = n.direction >= 0 ? n.direction / 100 : kNoMember;
    n.direction = n.direction % 100 == DirRight ? DirRight : DirLeft;
    n.counter1 = member >= 0 && member < kMemberCount ? member : kNoMember;
    if (n.counter1 != kNoMember) {
      const CastMember& m = kMembers[n.counter1];
      n.surface = m.stage_sheet ? SurfStageNpc1 : SurfNpcRegu;
      if (m.taller) n.viewBox.top = Pixels(16);
      if (m.wider) n.viewBox.front = n.viewBox.back = Pixels(16);
      if (n.counter1 == 0) SpawnChild(NpcHeldItem, n.x, n.y, 0, 0, n.direction, &n, SlotOf(n));
    }
  }
  Fall(n, 64);
  if (n.hitFlags & HitFloor) n.animFrame = 1;
  if (n.counter1 == kNoMember) {
    n.spriteRect = kNoPicture;
    return;
  }
  const CastMember& m = kMembers[n.counter1];
  const bool right = n.direction == DirRight;
  if (n.animFrame == 1) {
    n.spriteRect = right ? m.stand_right : m.stand_left;
  } else {
    n.spriteRect = right ? m.fall_right : m.fall_left;
  }
}

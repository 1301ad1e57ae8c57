// The dispatch table: the behaviour routine of every character type, then of every boss slot.
// A type still marked ActNpcPending has no behaviour yet; its entry names the type so the
// routine can be slotted in where it belongs.
#include "npc/routines.h"

#include "common/random.h"
#include "npc/npc_table.h"
#include "player/player.h"
#include "world/background.h"

SharedPoint SharedTargetPoint = {0, 0};
CompanionPoint CompanionTargetPoint = {0, 0, 0};
int32_t DefeatedMinionCount = 0;

void ActNpcPending(Npc&) {}

const NpcRoutine NpcRoutineTable[kNpcRoutineCount] = {
    ActPlaceholder,    // 0 Placeholder
    ActExpCrystal,     // 1 ExpCrystal
    ActNpcPending,     // 2 Charger
    ActDeathMarker,    // 3 DeathMarker
    ActSmoke,          // 4 Smoke
    ActHopper,         // 5 Hopper
    ActNpcPending,     // 6 Crawler
    ActNpcPending,     // 7 FloorSweeper
    ActNpcPending,     // 8 AmbushFlier
    ActNpcPending,     // 9 DroppingHeavy
    ActNpcPending,     // 10 LeapingShooter
    ActNpcPending,     // 11 EnemyShot
    ActNpcPending,     // 12 ScriptedHeavy
    ActNpcPending,     // 13 Barrier
    ActNpcPending,     // 14 DroppedItem
    ActChestClosed,    // 15 ChestClosed
    ActSavePoint,      // 16 SavePoint
    ActRefillStation,  // 17 RefillStation
    ActDoor,           // 18 Door
    ActNpcPending,     // 19 BurstingHeavy
    ActNpcPending,     // 20 Computer
    ActChestOpen,      // 21 ChestOpen
    ActTeleporter,     // 22 Teleporter
    ActTeleportLight,  // 23 TeleporterLight
    ActNpcPending,     // 24 FlyingHopper
    ActNpcPending,     // 25 Lift
    ActNpcPending,     // 26 DivingBat
    ActNpcPending,     // 27 StaticPicture
    ActNpcPending,     // 28 SmallFlyingHopper
    ActNpcPending,     // 29 Watcher
    ActNpcPending,     // 30 Sleeper
    ActNpcPending,     // 31 HangingBat
    ActNpcPending,     // 32 Twinkle
    ActNpcPending,     // 33 BouncingShot
    ActNpcPending,     // 34 StaticByFacing
    ActNpcPending,     // 35 StationaryShooter
    ActNpcPending,     // 36 HoveringLeaper
    ActNpcPending,     // 37 TwoFrameProp
    ActNpcPending,     // 38 Fire
    ActSign,           // 39 Sign
    ActVillager,       // 40 Villager
    ActNpcPending,     // 41 RaisedFixture
    ActNpcPending,     // 42 ScriptedCompanion
    ActNpcPending,     // 43 RaisedSign
    ActNpcPending,     // 44 WallCircler
    ActNpcPending,     // 45 BouncingFragment
    ActNpcPending,     // 46 TouchTrigger
    ActNpcPending,     // 47 BurrowingJaws
    ActNpcPending,     // 48 BouncingSpit
    ActNpcPending,     // 49 RiderGunner
    ActNpcPending,     // 50 BouncingBone
    ActNpcPending,     // 51 RiderMount
    ActNpcPending,     // 52 Nothing
    ActNpcPending,     // 53 WalkerLeg
    ActNpcPending,     // 54 LeggedWalker
    ActVillager2,      // 55 Villager2
    ActNpcPending,     // 56 WaitingCrawler
    ActNpcPending,     // 57 ChasingBat
    ActNpcPending,     // 58 AmbushShooter
    ActNpcPending,     // 59 EyeDoor
    ActNpcPending,     // 60 ScriptedRunner
    ActNpcPending,     // 61 ScriptedFighter
    ActNpcPending,     // 62 SeatedWorker
    ActNpcPending,     // 63 Scrapper
    ActNpcPending,     // 64 SlowHopper
    ActNpcPending,     // 65 HoveringBat
    ActNpcPending,     // 66 CapturingBubble
    ActNpcPending,     // 67 ScriptedFlier
    ActNpcPending,     // 68 Grabber
    ActNpcPending,     // 69 Wanderer
    ActFourFrameProp,  // 70 FourFrameProp
    ActNpcPending,     // 71 Bobber
    ActNpcPending,     // 72 Sprinkler
    ActWaterDrop,      // 73 WaterDrop
    ActVillager3,      // 74 Villager3
    ActNpcPending,     // 75 Watcher2
    ActNpcPending,     // 76 EventTile
    ActIdler,          // 77 Idler
    ActNpcPending,     // 78 StaticByFacing2
    ActNpcPending,     // 79 Bystander
    ActNpcPending,     // 80 Guard
    ActNpcPending,     // 81 Wanderer2
    ActNpcPending,     // 82 ScriptedFlier2
    ActNpcPending,     // 83 ScriptedBrawler
    ActNpcPending,     // 84 EnemyShotLong
    ActNpcPending,     // 85 Terminal
    ActAmmoPickup,     // 86 AmmoPickup
    ActHeartPickup,    // 87 HeartPickup
    ActNpcPending,     // 88 BigBrawler
    ActNpcPending,     // 89 DyingGiant
    ActNpcPending,     // 90 Nothing2
    ActNpcPending,     // 91 LoweredFixture
    ActNpcPending,     // 92 SeatedWorker2
    ActNpcPending,     // 93 Villager4
    ActNpcPending,     // 94 Jellyfish
    ActNpcPending,     // 95 Jellyfish2
    ActNpcPending,     // 96 FanLeft
    ActNpcPending,     // 97 FanUp
    ActNpcPending,     // 98 FanRight
    ActNpcPending,     // 99 FanDown
    ActNpcPending,     // 100 LoweredFixture2
    ActNpcPending,     // 101 ThreeFrameProp
    ActNpcPending,     // 102 FourFrameProp2
    ActNpcPending,     // 103 EnemyWaveShot
    ActNpcPending,     // 104 Frog
    ActNpcPending,     // 105 SpeechBubble
    ActNpcPending,     // 106 SpeechBubbleEmitter
    ActNpcPending,     // 107 ScriptedMachine
    ActNpcPending,     // 108 EnemyShot3
    ActNpcPending,     // 109 Bystander2
    ActNpcPending,     // 110 SmallFrog
    ActNpcPending,     // 111 TeleportIn
    ActNpcPending,     // 112 TeleportOut
    ActNpcPending,     // 113 ScriptedNpc
    ActNpcPending,     // 114 Press
    ActNpcPending,     // 115 Ravager
    ActNpcPending,     // 116 Nothing3
    ActNpcPending,     // 117 ScriptedNpc2
    ActNpcPending,     // 118 Gunner
    ActNpcPending,     // 119 Nothing4
    ActNpcPending,     // 120 StaticByFacing3
    ActNpcPending,     // 121 Sleeper2
    ActNpcPending,     // 122 Brawler
    ActNpcPending,     // 123 Bolt
    ActNpcPending,     // 124 SlidingBlock
    ActNpcPending,     // 125 HiddenPickup
    ActNpcPending,     // 126 Puppy
    ActTrailSpark,     // 127 TrailSpark
    ActTrailSpark2,    // 128 TrailSpark2
    ActFlameTrail,     // 129 FlameTrail
    ActNpcPending,     // 130 FriendlyBeast
    ActNpcPending,     // 131 Sleeper3
    ActNpcPending,     // 132 Barker
    ActNpcPending,     // 133 Idler2
    ActNpcPending,     // 134 ArmouredCrawler
    ActNpcPending,     // 135 BoneThrower
    ActNpcPending,     // 136 CarriedCompanion
    ActNpcPending,     // 137 Nothing5
    ActNpcPending,     // 138 SlidingDoor
    ActNpcPending,     // 139 ScriptedNpc3
    ActNpcPending,     // 140 BossLikeBrute
    ActNpcPending,     // 141 ThrownObject
    ActNpcPending,     // 142 Hopper3
    ActNpcPending,     // 143 StaticByFacing4
    ActNpcPending,     // 144 TeleportInNpc
    ActNpcPending,     // 145 HeldItem
    ActNpcPending,     // 146 Lightning
    ActNpcPending,     // 147 ShootingFlyingHopper
    ActNpcPending,     // 148 EnemyShot4
    ActNpcPending,     // 149 PushBlock
    ActNpcPending,     // 150 PlayerStandIn
    ActNpcPending,     // 151 Idler3
    ActNpcPending,     // 152 Invisible
    ActNpcPending,     // 153 Grunt
    ActNpcPending,     // 154 DefeatedGrunt
    ActNpcPending,     // 155 FlyingGrunt
    ActNpcPending,     // 156 EnemyShot5
    ActNpcPending,     // 157 VerticalPushBlock
    ActNpcPending,     // 158 HomingFish
    ActNpcPending,     // 159 CollapsingDebris
    ActNpcPending,     // 160 FallingGiant
    ActNpcPending,     // 161 SwarmMember
    ActNpcPending,     // 162 DyingGiant2
    ActNpcPending,     // 163 Idler4
    ActNpcPending,     // 164 Idler5
    ActNpcPending,     // 165 LyingFigure
    ActNpcPending,     // 166 Idler6
    ActNpcPending,     // 167 ScriptedFaller
    ActNpcPending,     // 168 ScriptedBoulder
    ActNpcPending,     // 169 BigGrabber
    ActNpcPending,     // 170 Flame
    ActNpcPending,     // 171 FireShooterBat
    ActNpcPending,     // 172 FlameBolt
    ActNpcPending,     // 173 ArmouredThrower
    ActNpcPending,     // 174 BouncingRock
    ActNpcPending,     // 175 ShellCreature
    ActNpcPending,     // 176 ShellShooter
    ActNpcPending,     // 177 Spore
    ActNpcPending,     // 178 EnemyShot6
    ActNpcPending,     // 179 LeftwardShot
    ActNpcPending,     // 180 CompanionFighter
    ActNpcPending,     // 181 CompanionGun
    ActNpcPending,     // 182 CompanionGun2
    ActNpcPending,     // 183 CompanionBubble
    ActNpcPending,     // 184 SlidingBlock2
    ActNpcPending,     // 185 SlidingBlock3
    ActNpcPending,     // 186 SlidingBlock4
    ActNpcPending,     // 187 Wisp
    ActNpcPending,     // 188 WispOrbiter
    ActNpcPending,     // 189 Ghost
    ActNpcPending,     // 190 BreakableMachine
    ActNpcPending,     // 191 WaterLevelDriver
    ActNpcPending,     // 192 Vehicle
    ActNpcPending,     // 193 ShiftedFixture
    ActNpcPending,     // 194 LoweredFixture3
    ActNpcPending,     // 195 Nothing6
    ActNpcPending,     // 196 ScrollingStrip
    ActNpcPending,     // 197 DartFish
    ActNpcPending,     // 198 DelayedWave
    ActNpcPending,     // 199 WindStreak
    ActNpcPending,     // 200 FireBreather
    ActNpcPending,     // 201 StaticByFacing5
    ActNpcPending,     // 202 EnemyFireball
    ActNpcPending,     // 203 Hopper4
    ActNpcPending,     // 204 FallingSpike
    ActNpcPending,     // 205 FallingBlock
    ActNpcPending,     // 206 BigMine
    ActNpcPending,     // 207 CountdownDigit
    ActNpcPending,     // 208 AmbushShooter2
    ActNpcPending,     // 209 EnemyShot7
    ActNpcPending,     // 210 AmbushFlier2
    ActNpcPending,     // 211 Nothing7
    ActNpcPending,     // 212 Mount
    ActNpcPending,     // 213 WallShooter
    ActNpcPending,     // 214 FishShot
    ActNpcPending,     // 215 BurrowingJaws2
    ActNpcPending,     // 216 Nothing8
    ActNpcPending,     // 217 ScriptedNpc4
    ActNpcPending,     // 218 Drifter
    ActNpcPending,     // 219 SmokeOrWindSource
    ActNpcPending,     // 220 Idler7
    ActNpcPending,     // 221 Pacer
    ActNpcPending,     // 222 RaisedFixture2
    ActNpcPending,     // 223 Bystander3
    ActNpcPending,     // 224 Bystander4
    ActNpcPending,     // 225 Idler8
    ActNpcPending,     // 226 Walker
    ActNpcPending,     // 227 Nothing9
    ActNpcPending,     // 228 ScriptedJumper
    ActNpcPending,     // 229 RaisedFixture3
    ActNpcPending,     // 230 ShiftedFixture2
    ActNpcPending,     // 231 RocketPlatform
    ActNpcPending,     // 232 SwarmQueen
    ActNpcPending,     // 233 SwarmFollower
    ActNpcPending,     // 234 LoweredFixture4
    ActNpcPending,     // 235 Scurrier
    ActNpcPending,     // 236 BubbleSpitter
    ActNpcPending,     // 237 Bubble
    ActNpcPending,     // 238 Crusher
    ActNpcPending,     // 239 Fixture
    ActNpcPending,     // 240 Pacer2
    ActNpcPending,     // 241 BigHopper
    ActNpcPending,     // 242 DriftingBat
    ActNpcPending,     // 243 BatSource
    ActNpcPending,     // 244 Drip
    ActNpcPending,     // 245 DripSource
    ActNpcPending,     // 246 Press2
    ActNpcPending,     // 247 Witch
    ActNpcPending,     // 248 WitchBolt
    ActNpcPending,     // 249 WitchSpark
    ActNpcPending,     // 250 WitchBlob
    ActNpcPending,     // 251 WitchSpike
    ActNpcPending,     // 252 WitchSphere
    ActNpcPending,     // 253 ExperienceCapsule
    ActNpcPending,     // 254 Helicopter
    ActNpcPending,     // 255 Rotor
    ActNpcPending,     // 256 ScriptedScientist
    ActNpcPending,     // 257 ShardSwarm
    ActNpcPending,     // 258 Nothing10
    ActNpcPending,     // 259 CarriedCompanion2
    ActNpcPending,     // 260 Bystander5
    ActNpcPending,     // 261 Bystander6
    ActNpcPending,     // 262 Bystander7
    ActNpcPending,     // 263 SorceressMiniBoss
    ActNpcPending,     // 264 FireSerpent
    ActNpcPending,     // 265 FireTrail
    ActNpcPending,     // 266 SorceressBat
    ActNpcPending,     // 267 FinalFoe
    ActNpcPending,     // 268 StompingBrute
    ActNpcPending,     // 269 FoeBat
    ActNpcPending,     // 270 DebrisParticle
    ActNpcPending,     // 271 FlyingBlock
    ActNpcPending,     // 272 FlyingBlockSource
    ActNpcPending,     // 273 EnergyShot
    ActNpcPending,     // 274 ThrowingKnight
    ActNpcPending,     // 275 Puppy2
    ActNpcPending,     // 276 ArmouredKnight
    ActNpcPending,     // 277 EnergyShot2
    ActNpcPending,     // 278 Pacer3
    ActNpcPending,     // 279 FallingBlock2
    ActNpcPending,     // 280 TeleportInNpc2
    ActNpcPending,     // 281 DebrisSwarmSource
    ActNpcPending,     // 282 FlyingPlatform
    ActNpcPending,     // 283 MinionCaster
    ActNpcPending,     // 284 MinionRaider
    ActNpcPending,     // 285 SmallFireSerpent
    ActNpcPending,     // 286 SmallFireTrail
    ActNpcPending,     // 287 DustPuff
    ActNpcPending,     // 288 Crawler2
    ActNpcPending,     // 289 SummonedHopper
    ActNpcPending,     // 290 SummonedFlier
    ActNpcPending,     // 291 Fixture2
    ActNpcPending,     // 292 QuakeMaker
    ActNpcPending,     // 293 SmokeTrailMover
    ActNpcPending,     // 294 BlockRain
    ActNpcPending,     // 295 CloudLayer
    ActNpcPending,     // 296 CloudSource
    ActNpcPending,     // 297 RiderFigure
    ActNpcPending,     // 298 ScriptedNpc5
    ActNpcPending,     // 299 FloatingIsland
    ActNpcPending,     // 300 Beacon
    ActNpcPending,     // 301 HomingFish2
    ActNpcPending,     // 302 CameraDolly
    ActNpcPending,     // 303 HeldGun
    ActNpcPending,     // 304 ScriptedSitter
    ActNpcPending,     // 305 SwayingProp
    ActNpcPending,     // 306 Idler9
    ActNpcPending,     // 307 Bystander8
    ActNpcPending,     // 308 Puffer
    ActNpcPending,     // 309 Flier
    ActNpcPending,     // 310 Hurler
    ActNpcPending,     // 311 Archer
    ActNpcPending,     // 312 Arrow
    ActNpcPending,     // 313 JumpingBoss
    ActNpcPending,     // 314 FallingRock
    ActNpcPending,     // 315 JumpingBossDouble
    ActNpcPending,     // 316 DefeatedSoldier
    ActNpcPending,     // 317 Bomber
    ActNpcPending,     // 318 DefeatedBomber
    ActNpcPending,     // 319 Bomb
    ActNpcPending,     // 320 PlayerPet
    ActNpcPending,     // 321 PetGun
    ActNpcPending,     // 322 TimeBomb
    ActNpcPending,     // 323 GhostLauncher
    ActNpcPending,     // 324 GhostLauncherSource
    ActNpcPending,     // 325 LightningPillar
    ActNpcPending,     // 326 ScriptedPair
    ActNpcPending,     // 327 SurpriseMark
    ActNpcPending,     // 328 Nothing11
    ActNpcPending,     // 329 Blinker
    ActNpcPending,     // 330 TileCrawler
    ActNpcPending,     // 331 BouncingSpark
    ActNpcPending,     // 332 ShockwaveRunner
    ActNpcPending,     // 333 LightningCaller
    ActNpcPending,     // 334 Sweat
    ActNpcPending,     // 335 Fish
    ActNpcPending,     // 336 FishSource
    ActNpcPending,     // 337 Idler10
    ActNpcPending,     // 338 FlyingFish
    ActNpcPending,     // 339 FlyingFishSource
    ActNpcPending,     // 340 FinalGuardian
    ActNpcPending,     // 341 GuardianEye
    ActNpcPending,     // 342 GuardianOrb
    ActNpcPending,     // 343 ParentOverlay
    ActNpcPending,     // 344 ParentOverlay2
    ActNpcPending,     // 345 FallingBlock3
    ActNpcPending,     // 346 OrbitingPlatform
    ActNpcPending,     // 347 WallLeaper
    ActNpcPending,     // 348 RisingSpike
    ActNpcPending,     // 349 Fixture3
    ActNpcPending,     // 350 FlyingArcher
    ActNpcPending,     // 351 Statue
    ActNpcPending,     // 352 EndingCast
    ActNpcPending,     // 353 GhostLauncher2
    ActNpcPending,     // 354 WallBreaker
    ActNpcPending,     // 355 AttachedPart
    ActNpcPending,     // 356 FlyingMount
    ActNpcPending,     // 357 Smoker
    ActNpcPending,     // 358 TwoPoseFigure
    ActNpcPending,     // 359 DripSpawner
    ActNpcPending,     // 360 EquipmentPicture
    ActNpcPending,     // boss slot 0
    ActNpcPending,     // boss slot 1
    ActNpcPending,     // boss slot 2
    ActNpcPending,     // boss slot 3
    ActNpcPending,     // boss slot 4
    ActNpcPending,     // boss slot 5
    ActNpcPending,     // boss slot 6
    ActNpcPending,     // boss slot 7
    ActNpcPending,     // boss slot 8
    ActNpcPending,     // boss slot 9
};

void RunNpcRoutine(Npc& npc) {
  if (npc.type < 0 || npc.type >= static_cast<int32_t>(kNpcTypeCount)) return;
  NpcRoutineTable[npc.type](npc);
}

void FacePlayer(Npc& npc) { npc.direction = GamePlayer.x < npc.x ? DirLeft : DirRight; }

void ApplyGravity(Npc& npc, int32_t gravity) {
  npc.vy += gravity;
  if (npc.vy > 0x5FF) npc.vy = 0x5FF;
}

void MoveByVelocity(Npc& npc) {
  npc.x += npc.vx;
  npc.y += npc.vy;
}

bool PlayerWithin(const Npc& npc, int32_t left, int32_t right, int32_t above, int32_t below) {
  const int32_t px = GamePlayer.x, py = GamePlayer.y;
  return px > npc.x - left * kSubpixelsPerPixel && px < npc.x + right * kSubpixelsPerPixel &&
         py > npc.y - above * kSubpixelsPerPixel && py < npc.y + below * kSubpixelsPerPixel;
}

bool OnWindStage() {
  return BackgroundType == BackgroundAutoScroll || BackgroundType == BackgroundBands;
}

bool DriftOnWind(Npc& npc, int32_t first_vy_spread) {
  if (npc.state == 0) {
    npc.state = 1;
    npc.vy = RandomRange(-first_vy_spread, first_vy_spread);
    npc.vx = RandomRange(127, 256);
  }
  npc.vx -= 8;
  if (npc.x < 80 * kSubpixelsPerPixel) {
    npc.status = 0;
    return false;
  }
  if (npc.hitFlags & HitLeftWall) npc.vx = 256;
  if (npc.hitFlags & HitCeiling) npc.vy = 64;
  if (npc.hitFlags & HitFloor) npc.vy = -64;
  return true;
}

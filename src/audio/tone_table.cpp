// The game's sound effects as tone parameters: one named row per channel, in the order the
// slots are built (SoundBuildList below). A row reads
//   samples, main oscillator, pitch modulator, level modulator, envelope initial, A, B, C
// where an oscillator is {wave, cycles over the channel, level, starting phase} and an envelope
// point is {time in 1/256 of the channel, value}. At 22050 samples per second a main pitch of
// p cycles over n samples sounds at p x 22050 / n Hz. A falling-saw pitch modulator of one
// cycle bends the pitch down over the sound (up to about 3x at the start and 1/2 at the end at
// full depth); a rising saw bends it up; a square one jumps between two pitches.
// Sounds 7, 1, 15 and the first channel of 32 keep the values the game has always had; the
// rest are this game's own sound design.
#include "audio/synth.h"

#include "content/sound_ids.h"

namespace {

constexpr int32_t Sin = WaveSine;
constexpr int32_t Tri = WaveTriangle;
constexpr int32_t Up = WaveRisingSaw;
constexpr int32_t Down = WaveFallingSaw;
constexpr int32_t Sqr = WaveSquare;
constexpr int32_t Nse = WaveNoise;

// No modulation: a level of 0 leaves the pitch steady and the level untouched.
constexpr Oscillator kNone = {Sin, 0.0, 0, 0};

constexpr ToneRecord T(int32_t samples, Oscillator main, Oscillator pitch, Oscillator level,
                       int32_t initial, EnvelopePoint a, EnvelopePoint b, EnvelopePoint c) {
  return {1, samples, main, pitch, level, initial, a, b, c};
}

}  // namespace

const ToneRecord ToneParameterTable[kToneRecordCount] = {
    // 0-1: 32, the pistol shot: a noise crack with a square "pew" falling under it.
    T(5000, {Nse, 10.0, 32, 0}, {Sqr, 4.0, 32, 0}, {Sin, 0.0, 63, 0}, 63, {6, 63}, {45, 8},
      {119, 46}),
    T(2400, {Sqr, 109.0, 24, 0}, {Down, 1.0, 24, 0}, kNone, 48, {0, 48}, {40, 30}, {120, 8}),
    // 2-3: 33, a creature breathing fire: a swelling noise whoosh over a fluttering growl.
    T(6000, {Nse, 12.0, 40, 0}, {Sin, 2.0, 20, 0}, kNone, 0, {40, 48}, {120, 24}, {200, 8}),
    T(6000, {Tri, 30.0, 32, 0}, {Down, 1.0, 16, 0}, {Sqr, 30.0, 32, 0}, 0, {30, 40}, {120, 20},
      {200, 6}),
    // 4-5: 34, a blade swish or a dash: dark noise rising in pitch, with a thin rising whistle.
    T(4000, {Nse, 6.0, 40, 0}, {Up, 1.0, 48, 0}, kNone, 0, {96, 56}, {160, 20}, {220, 4}),
    T(4000, {Sin, 72.0, 24, 0}, {Up, 1.0, 40, 0}, kNone, 0, {96, 24}, {160, 8}, {220, 0}),
    // 6: 15, the player's jump: a quick noise chirp bending down.
    T(1000, {Nse, 1.0, 32, 0}, {Down, 1.0, 63, 0}, {Sin, 0.0, 63, 0}, 0, {28, 63}, {53, 31},
      {210, 31}),
    // 7: 24, a footstep: a soft short tick.
    T(800, {Nse, 2.0, 24, 0}, kNone, kNone, 40, {0, 40}, {40, 16}, {128, 0}),
    // 8: 23, landing: a low gritty thud.
    T(2500, {Tri, 10.0, 48, 0}, {Down, 1.0, 40, 0}, {Nse, 40.0, 24, 0}, 63, {0, 63}, {48, 30},
      {128, 6}),
    // 9-10: 50, something collapsing: a deep thump and a sagging groan.
    T(6000, {Sin, 19.0, 48, 0}, {Down, 1.0, 32, 0}, kNone, 63, {0, 63}, {64, 40}, {160, 10}),
    T(6000, {Sqr, 82.0, 20, 0}, {Down, 1.0, 30, 0}, {Sin, 40.0, 24, 0}, 0, {40, 40}, {160, 24},
      {230, 4}),
    // 11-12: 51, a recoil: a crunching noise and a buzzing saw.
    T(5000, {Nse, 20.0, 40, 0}, {Sqr, 8.0, 24, 0}, kNone, 63, {0, 63}, {30, 40}, {100, 10}),
    T(5000, {Down, 34.0, 32, 0}, {Down, 1.0, 20, 0}, kNone, 48, {0, 48}, {80, 24}, {180, 4}),
    // 13: 1, the menu cursor: a short bright blip.
    T(3000, {Sin, 99.0, 32, 0}, {Up, 1.0, 55, 197}, {Nse, 0.0, 0, 0}, 63, {0, 63}, {164, 28},
      {255, 0}),
    // 14: 2, a letter of a message: a quiet square tick.
    T(600, {Sqr, 33.0, 16, 0}, kNone, kNone, 40, {0, 40}, {128, 20}, {200, 0}),
    // 15: 29, confirm and teleport: a shimmering tone sweeping up.
    T(11000, {Sin, 299.0, 32, 0}, {Up, 1.0, 40, 0}, {Sin, 40.0, 40, 0}, 0, {16, 50}, {128, 40},
      {224, 12}),
    // 16: 43, a mechanism: a clunk between two low pitches.
    T(3000, {Sqr, 30.0, 24, 0}, {Sqr, 6.0, 40, 0}, kNone, 48, {0, 48}, {128, 24}, {200, 0}),
    // 17-19: 44, a missile blast: bright noise darkening, a low rumble and a sharp crack.
    T(12000, {Nse, 40.0, 40, 0}, {Down, 1.0, 30, 0}, kNone, 63, {0, 63}, {40, 48}, {140, 16}),
    T(12000, {Sin, 30.0, 40, 0}, {Down, 1.0, 32, 0}, {Nse, 60.0, 40, 0}, 63, {0, 63}, {80, 40},
      {180, 10}),
    T(2000, {Nse, 8.0, 44, 0}, kNone, kNone, 63, {0, 63}, {20, 30}, {60, 0}),
    // 20: 45, a small bounce: a high tink.
    T(1500, {Tri, 102.0, 32, 0}, {Down, 1.0, 8, 0}, kNone, 48, {0, 48}, {40, 20}, {120, 0}),
    // 21: 46, a rattle: chopped dark noise.
    T(1200, {Nse, 3.0, 24, 0}, {Sqr, 4.0, 32, 0}, kNone, 32, {0, 32}, {80, 16}, {180, 0}),
    // 22: 47, a wing beat: a soft swell of air.
    T(2500, {Nse, 4.0, 32, 0}, kNone, {Sin, 1.0, 63, 192}, 0, {64, 50}, {160, 20}, {230, 0}),
    // 23-25: 35, a big explosion: a long roar of noise, a wobbling sub rumble and the first crack.
    T(30000, {Nse, 90.0, 44, 0}, {Down, 1.0, 40, 0}, kNone, 63, {0, 63}, {40, 56}, {160, 24}),
    T(30000, {Sin, 54.0, 40, 0}, {Nse, 80.0, 20, 0}, {Nse, 120.0, 48, 0}, 63, {0, 63}, {96, 48},
      {200, 16}),
    T(6000, {Nse, 30.0, 40, 0}, {Down, 1.0, 50, 0}, kNone, 63, {0, 63}, {40, 40}, {128, 8}),
    // 26-28: 39, an enemy's shot: a falling square pew, a puff and a low blip.
    T(2500, {Sqr, 68.0, 24, 0}, {Down, 1.0, 24, 0}, kNone, 40, {0, 40}, {80, 24}, {180, 0}),
    T(1500, {Nse, 6.0, 24, 0}, kNone, kNone, 40, {0, 40}, {60, 16}, {160, 0}),
    T(2500, {Sin, 34.0, 32, 0}, {Down, 1.0, 40, 0}, kNone, 32, {0, 32}, {100, 16}, {200, 0}),
    // 29-30: 52, a big creature hurt: a ragged low growl and a burst of noise.
    T(4000, {Down, 20.0, 40, 0}, {Down, 1.0, 24, 0}, {Sqr, 24.0, 40, 0}, 63, {0, 63}, {60, 40},
      {160, 8}),
    T(3000, {Nse, 10.0, 32, 0}, kNone, kNone, 63, {0, 63}, {40, 24}, {120, 0}),
    // 31-32: 53, knocked flying: a falling "boing" with a trilling echo.
    T(5000, {Sin, 159.0, 40, 0}, {Down, 1.0, 50, 0}, kNone, 48, {0, 48}, {128, 32}, {220, 4}),
    T(5000, {Tri, 80.0, 24, 0}, {Sqr, 10.0, 20, 0}, kNone, 24, {0, 24}, {128, 16}, {220, 0}),
    // 33-34: 70, a heavy strike: a hard noise smack over a low punch.
    T(3500, {Nse, 12.0, 63, 0}, {Down, 1.0, 40, 0}, kNone, 63, {0, 63}, {24, 40}, {100, 4}),
    T(3500, {Sin, 13.0, 56, 0}, {Down, 1.0, 50, 0}, kNone, 63, {0, 63}, {64, 32}, {160, 0}),
    // 35-36: 71, an enemy defeated: a noise pop and a stuttering falling square.
    T(8000, {Nse, 25.0, 48, 0}, {Down, 1.0, 40, 0}, kNone, 63, {0, 63}, {48, 40}, {150, 8}),
    T(8000, {Sqr, 145.0, 24, 0}, {Down, 1.0, 40, 0}, {Sqr, 40.0, 40, 0}, 48, {0, 48}, {100, 24},
      {200, 0}),
    // 37-38: 72, a large enemy defeated: a longer burst with a rumbling low end.
    T(16000, {Nse, 50.0, 56, 0}, {Down, 1.0, 40, 0}, kNone, 63, {0, 63}, {64, 48}, {180, 12}),
    T(16000, {Sin, 44.0, 48, 0}, {Nse, 40.0, 16, 0}, {Nse, 80.0, 40, 0}, 63, {0, 63}, {100, 40},
      {200, 8}),
    // 39: 5, a question appears: a two-note "ding-dong".
    T(4400, {Sqr, 132.0, 24, 0}, {Sqr, 1.0, 12, 0}, kNone, 40, {0, 40}, {120, 32}, {240, 0}),
    // 40: 11, scurrying: chopped rustling noise.
    T(1500, {Nse, 4.0, 28, 0}, kNone, {Sqr, 6.0, 50, 0}, 40, {0, 40}, {128, 20}, {220, 0}),
    // 41: 4, weapon switch: a rising click-chirp.
    T(2000, {Sqr, 73.0, 20, 0}, {Up, 1.0, 30, 0}, kNone, 40, {0, 40}, {100, 24}, {200, 0}),
    // 42-43: 25, a leap or a roar: dark noise surging up over a wobbling saw.
    T(7000, {Nse, 8.0, 48, 0}, {Up, 1.0, 30, 0}, {Nse, 100.0, 40, 0}, 0, {30, 60}, {130, 40},
      {220, 8}),
    T(7000, {Down, 29.0, 40, 0}, {Up, 1.0, 20, 0}, {Sin, 30.0, 30, 0}, 0, {30, 48}, {130, 32},
      {220, 4}),
    // 44: 27, level up: bubbly blips sweeping upward.
    T(11000, {Sqr, 261.0, 24, 0}, {Up, 1.0, 32, 0}, {Sqr, 12.0, 63, 0}, 40, {0, 40}, {200, 40},
      {240, 24}),
    // 45-46: 28, a shot fizzling out on a wall: a puff and a falling whistle.
    T(2500, {Nse, 10.0, 32, 0}, kNone, kNone, 40, {0, 40}, {40, 16}, {120, 0}),
    T(2500, {Sin, 136.0, 12, 0}, {Down, 1.0, 40, 0}, kNone, 24, {0, 24}, {64, 8}, {128, 0}),
    // 47: 14, an experience crystal: a sparkling high tink.
    T(2000, {Tri, 160.0, 28, 0}, {Sqr, 4.0, 8, 0}, kNone, 48, {0, 48}, {40, 24}, {160, 0}),
    // 48-49: 16, the player hurt: a harsh double drop with a noise edge.
    T(6000, {Sqr, 82.0, 36, 0}, {Down, 2.0, 40, 0}, kNone, 63, {0, 63}, {80, 48}, {200, 8}),
    T(3000, {Nse, 14.0, 32, 0}, kNone, kNone, 63, {0, 63}, {40, 24}, {120, 0}),
    // 50-52: 17, the player defeated: a long wobbling fall, sinking noise and a low thud.
    T(22000, {Sqr, 598.0, 32, 0}, {Down, 1.0, 50, 0}, {Sin, 30.0, 30, 0}, 63, {0, 63}, {128, 40},
      {220, 10}),
    T(22000, {Nse, 60.0, 32, 0}, {Down, 1.0, 50, 0}, kNone, 63, {0, 63}, {40, 24}, {200, 8}),
    T(8000, {Sin, 36.0, 48, 0}, {Down, 1.0, 40, 0}, kNone, 63, {0, 63}, {64, 40}, {180, 0}),
    // 53: 18, an answer chosen: a rising two-note beep.
    T(3000, {Sqr, 120.0, 20, 0}, {Sqr, 1.0, 8, 128}, kNone, 40, {0, 40}, {180, 32}, {240, 0}),
    // 54-55: 20, a heart: a warm rising two-tone with a glowing overtone.
    T(8000, {Tri, 190.0, 40, 0}, {Sqr, 2.0, 12, 128}, kNone, 48, {0, 48}, {160, 40}, {240, 0}),
    T(8000, {Sin, 380.0, 20, 0}, kNone, {Sin, 20.0, 32, 0}, 0, {32, 32}, {160, 24}, {240, 0}),
    // 56: 22, a countdown tick.
    T(1200, {Sqr, 54.0, 24, 0}, kNone, kNone, 48, {0, 48}, {32, 24}, {96, 0}),
    // 57-58: 26, a heavy thud that shakes the ground: a sub boom and a dark thump of noise.
    T(9000, {Sin, 20.0, 56, 0}, {Down, 1.0, 32, 0}, {Nse, 60.0, 24, 0}, 63, {0, 63}, {60, 48},
      {170, 10}),
    T(5000, {Nse, 15.0, 48, 0}, {Down, 1.0, 40, 0}, kNone, 63, {0, 63}, {40, 30}, {140, 0}),
    // 59: 21, a bubble rising: a quick upward bloop.
    T(3000, {Sin, 41.0, 40, 0}, {Up, 1.0, 40, 0}, kNone, 40, {0, 40}, {100, 32}, {200, 0}),
    // 60-61: 12, a crash: crunchy noise breaking over a low buzz.
    T(7000, {Nse, 30.0, 56, 0}, {Sqr, 12.0, 20, 0}, kNone, 63, {0, 63}, {48, 40}, {150, 6}),
    T(7000, {Sqr, 38.0, 24, 0}, {Nse, 30.0, 30, 0}, kNone, 63, {0, 63}, {64, 24}, {150, 0}),
    // 62-63: 38, an item or weapon received: a bouncing two-note jingle with a sparkle above.
    T(14000, {Sqr, 498.0, 24, 0}, {Sqr, 2.0, 10, 128}, {Sqr, 8.0, 63, 0}, 48, {0, 48}, {200, 40},
      {250, 0}),
    T(14000, {Tri, 996.0, 20, 0}, {Sqr, 4.0, 10, 0}, kNone, 0, {32, 32}, {200, 24}, {250, 0}),
    // 64: 31, a shot glancing off something hard: a metallic clink.
    T(1500, {Sqr, 136.0, 20, 0}, kNone, {Sqr, 40.0, 30, 0}, 48, {0, 48}, {24, 16}, {96, 0}),
    // 65: 42, ammunition: a click-clack.
    T(2500, {Sqr, 57.0, 24, 0}, {Sqr, 2.0, 40, 0}, kNone, 48, {0, 48}, {128, 32}, {220, 0}),
    // 66: 48, a ping.
    T(4000, {Sin, 240.0, 32, 0}, kNone, kNone, 63, {0, 63}, {32, 32}, {200, 0}),
    // 67-68: 49, a charged-up shot: a heavier crack and a falling square.
    T(6000, {Nse, 12.0, 40, 0}, {Sqr, 6.0, 40, 0}, kNone, 63, {6, 63}, {50, 12}, {130, 30}),
    T(4000, {Sqr, 127.0, 32, 0}, {Down, 1.0, 40, 0}, kNone, 56, {0, 56}, {50, 32}, {140, 6}),
    // 69: 100, an electric zap.
    T(3000, {Sqr, 136.0, 24, 0}, {Nse, 20.0, 20, 0}, kNone, 40, {0, 40}, {80, 24}, {180, 0}),
    // 70-72: 101, a spell with a flash: crackling thunder, a sub rumble and a falling zap.
    T(20000, {Nse, 80.0, 56, 0}, {Sqr, 30.0, 30, 0}, {Nse, 60.0, 50, 0}, 63, {0, 63}, {30, 48},
      {160, 12}),
    T(20000, {Sin, 41.0, 48, 0}, {Nse, 20.0, 20, 0}, kNone, 63, {0, 63}, {80, 40}, {200, 8}),
    T(6000, {Down, 544.0, 24, 0}, {Down, 1.0, 63, 0}, kNone, 63, {0, 63}, {40, 24}, {120, 0}),
    // 73-74: 54, armour struck: a metallic clank with a ringing overtone.
    T(3000, {Sqr, 122.0, 28, 0}, {Sqr, 20.0, 16, 0}, {Sqr, 60.0, 40, 0}, 63, {0, 63}, {24, 24},
      {120, 0}),
    T(3000, {Tri, 299.0, 20, 0}, kNone, kNone, 48, {0, 48}, {40, 16}, {140, 0}),
    // 75-76: 102, a great maw opening: a second of grinding low rumble.
    T(22050, {Down, 60.0, 40, 0}, {Sin, 3.0, 12, 0}, {Nse, 100.0, 32, 0}, 0, {64, 56}, {192, 56},
      {240, 20}),
    T(22050, {Nse, 40.0, 32, 0}, kNone, {Sin, 6.0, 40, 0}, 0, {64, 40}, {192, 40}, {240, 12}),
    // 77-78: 103, charging up: a whine climbing in pitch.
    T(15000, {Sin, 272.0, 32, 0}, {Up, 1.0, 50, 0}, {Sin, 60.0, 20, 0}, 0, {64, 40}, {192, 48},
      {240, 10}),
    T(15000, {Tri, 544.0, 16, 0}, {Up, 1.0, 50, 0}, kNone, 0, {64, 24}, {192, 32}, {240, 0}),
    // 79: 104, first take: a plain beep (replaced by the later build of 104 below).
    T(2000, {Sin, 90.0, 32, 0}, kNone, kNone, 48, {0, 48}, {100, 24}, {200, 0}),
    // 80: 105, a bark.
    T(3500, {Down, 56.0, 48, 0}, {Down, 1.0, 40, 0}, {Nse, 50.0, 40, 0}, 63, {0, 63}, {60, 40},
      {150, 0}),
    // 81-82: 106, a blade striking: a sharp noise cut and a ringing falling edge.
    T(4000, {Nse, 16.0, 48, 0}, {Down, 1.0, 30, 0}, kNone, 63, {0, 63}, {30, 32}, {120, 0}),
    T(4000, {Sqr, 272.0, 20, 0}, {Down, 1.0, 40, 0}, {Sqr, 50.0, 30, 0}, 48, {0, 48}, {60, 16},
      {160, 0}),
    // 83: 107, stone sliding: a grinding rumble.
    T(3500, {Nse, 6.0, 40, 0}, kNone, {Nse, 40.0, 40, 0}, 40, {0, 40}, {160, 32}, {240, 0}),
    // 84: 30, a creature's hop: a short rising blip.
    T(1500, {Sqr, 20.0, 24, 0}, {Up, 1.0, 32, 0}, kNone, 40, {0, 40}, {100, 24}, {200, 0}),
    // 85: 108, a jump into the air: a rising buzz.
    T(3000, {Sqr, 34.0, 24, 0}, {Up, 1.0, 40, 0}, {Sqr, 30.0, 20, 0}, 40, {0, 40}, {128, 24},
      {220, 0}),
    // 86: 109, hovering wings: a steady low buzz.
    T(2000, {Down, 16.0, 32, 0}, kNone, {Sqr, 40.0, 32, 0}, 32, {0, 32}, {200, 32}, {250, 0}),
    // 87: 110, a small buzz.
    T(1000, {Sqr, 10.0, 20, 0}, kNone, {Sin, 8.0, 20, 0}, 32, {0, 32}, {160, 24}, {240, 0}),
    // 88: 111, a tread clanking.
    T(1500, {Nse, 5.0, 40, 0}, {Sqr, 8.0, 40, 0}, kNone, 48, {0, 48}, {40, 16}, {128, 0}),
    // 89: 112, a tread rumbling.
    T(1200, {Down, 4.35, 32, 0}, kNone, {Nse, 20.0, 30, 0}, 40, {0, 40}, {128, 32}, {230, 0}),
    // 90: 113, a booster puff.
    T(1600, {Nse, 4.0, 28, 0}, {Down, 1.0, 20, 0}, kNone, 0, {20, 40}, {80, 24}, {200, 0}),
    // 91-92: 114, a machine hurt: a gritty low square and a noise burst.
    T(4000, {Sqr, 36.0, 32, 0}, {Nse, 20.0, 40, 0}, kNone, 63, {0, 63}, {50, 32}, {150, 0}),
    T(3000, {Nse, 12.0, 36, 0}, kNone, kNone, 63, {0, 63}, {40, 24}, {128, 0}),
    // 93-94: 150, the bass drum: a falling sine thump and a click.
    T(5000, {Sin, 14.7, 63, 0}, {Down, 0.5, 40, 0}, kNone, 63, {0, 63}, {40, 48}, {140, 12}),
    T(600, {Nse, 2.3, 32, 0}, kNone, kNone, 63, {0, 63}, {64, 16}, {160, 0}),
    // 95-96: 151, the snare: a burst of white noise over a short low body.
    T(5000, {Nse, 20.0, 48, 0}, kNone, kNone, 63, {0, 63}, {40, 30}, {140, 4}),
    T(2500, {Tri, 21.5, 48, 0}, {Down, 1.0, 20, 0}, kNone, 63, {0, 63}, {64, 24}, {160, 0}),
    // 97: 152, the closed hi-hat: a short metallic tick.
    T(1500, {Nse, 6.0, 28, 0}, {Sqr, 50.0, 40, 0}, kNone, 48, {0, 48}, {32, 16}, {96, 0}),
    // 98: 153, the open hi-hat: a longer metallic hiss.
    T(6000, {Nse, 23.0, 28, 0}, {Sqr, 200.0, 40, 0}, kNone, 48, {0, 48}, {80, 24}, {200, 4}),
    // 99-100: 154, the tom: a pitched falling thump with a touch of noise.
    T(6000, {Sin, 35.4, 56, 0}, {Down, 0.5, 32, 0}, kNone, 63, {0, 63}, {60, 40}, {170, 6}),
    T(2000, {Nse, 4.0, 16, 0}, kNone, kNone, 40, {0, 40}, {64, 8}, {160, 0}),
    // 101-102: 155, the hand clap: gated noise bursts and a short knock.
    T(4000, {Nse, 16.0, 48, 0}, kNone, {Sqr, 24.0, 63, 0}, 63, {0, 63}, {50, 24}, {150, 0}),
    T(1500, {Tri, 68.0, 16, 0}, kNone, kNone, 40, {0, 40}, {40, 8}, {128, 0}),
    // 103-104: 56, a splash: a spray of noise and bubbling drops.
    T(8000, {Nse, 30.0, 40, 0}, {Down, 1.0, 30, 0}, {Nse, 100.0, 40, 0}, 0, {16, 56}, {80, 32},
      {200, 4}),
    T(4000, {Sin, 91.0, 20, 0}, {Nse, 40.0, 40, 0}, kNone, 40, {0, 40}, {100, 20}, {200, 0}),
    // 105-106: 40 and 41, the two halves of the ambient hum (looped, so whole cycles and a flat
    // envelope): a low tone breathing with noise, and a soft triangle above it.
    T(4410, {Sin, 40.0, 24, 0}, kNone, {Nse, 10.0, 20, 0}, 48, {0, 48}, {128, 48}, {256, 48}),
    T(4410, {Tri, 120.0, 12, 0}, kNone, {Sin, 3.0, 30, 0}, 48, {0, 48}, {128, 48}, {256, 48}),
    // 107-108: 37, a small cursor or an empty weapon's click.
    T(1500, {Sqr, 30.0, 20, 0}, kNone, kNone, 40, {0, 40}, {64, 20}, {160, 0}),
    T(800, {Nse, 3.0, 16, 0}, kNone, kNone, 40, {0, 40}, {32, 0}, {64, 0}),
    // 109-110: 57, a gurgle: a bubbling tone under a murmur of noise.
    T(6000, {Sin, 68.0, 32, 0}, {Nse, 60.0, 30, 0}, kNone, 0, {32, 40}, {160, 24}, {230, 0}),
    T(6000, {Nse, 10.0, 20, 0}, kNone, {Sin, 12.0, 40, 0}, 0, {32, 24}, {160, 16}, {230, 0}),
    // 111-113: 115, power gathering: a pulsing square and a sine climbing together over a hiss.
    T(10000, {Sqr, 91.0, 24, 0}, {Up, 1.0, 63, 0}, {Sqr, 40.0, 40, 0}, 0, {64, 40}, {200, 48},
      {250, 0}),
    T(10000, {Sin, 181.0, 24, 0}, {Up, 1.0, 63, 0}, kNone, 0, {64, 24}, {200, 32}, {250, 0}),
    T(10000, {Nse, 40.0, 16, 0}, kNone, kNone, 0, {128, 16}, {220, 24}, {250, 0}),
    // 114: 104, sparks: a crackling fizz.
    T(4000, {Nse, 10.0, 32, 0}, kNone, {Sqr, 30.0, 50, 0}, 48, {0, 48}, {100, 24}, {200, 0}),
    // 115-117: 116, an alarm: two sirens wailing against each other over a hiss.
    T(15000, {Sqr, 340.0, 24, 0}, {Sin, 4.0, 30, 0}, kNone, 0, {32, 40}, {200, 40}, {250, 0}),
    T(15000, {Tri, 170.0, 24, 0}, {Sin, 4.0, 30, 128}, kNone, 0, {32, 32}, {200, 32}, {250, 0}),
    T(15000, {Nse, 30.0, 12, 0}, kNone, kNone, 0, {32, 12}, {200, 12}, {250, 0}),
    // 118-119: 58, the ambient current (looped): rushing noise with a low saw under it.
    T(11025, {Nse, 20.0, 20, 0}, kNone, {Sin, 2.0, 24, 0}, 40, {0, 40}, {128, 40}, {256, 40}),
    T(11025, {Down, 75.0, 12, 0}, kNone, {Sin, 3.0, 20, 0}, 40, {0, 40}, {128, 40}, {256, 40}),
    // 120-121: 55, a heavy door: a low buzzing slam with a knock of noise.
    T(6000, {Sqr, 27.0, 40, 0}, {Nse, 20.0, 20, 0}, kNone, 63, {0, 63}, {48, 40}, {160, 0}),
    T(6000, {Nse, 14.0, 40, 0}, kNone, kNone, 63, {0, 63}, {24, 20}, {100, 0}),
    // 122-123: 117, a laser shot: a high square diving down and a puff.
    T(3000, {Sqr, 218.0, 28, 0}, {Down, 1.0, 50, 0}, kNone, 56, {0, 56}, {64, 24}, {160, 0}),
    T(1500, {Nse, 6.0, 24, 0}, kNone, kNone, 48, {0, 48}, {40, 12}, {128, 0}),
    // 124-126: 59, 60, 61, charging at levels 1, 2, 3: short rising blips, each higher.
    T(1500, {Sqr, 34.0, 16, 0}, {Up, 1.0, 20, 0}, kNone, 32, {0, 32}, {128, 24}, {240, 0}),
    T(1500, {Sqr, 48.0, 16, 0}, {Up, 1.0, 24, 0}, kNone, 32, {0, 32}, {128, 24}, {240, 0}),
    T(1500, {Sqr, 61.0, 16, 0}, {Up, 1.0, 28, 0}, kNone, 32, {0, 32}, {128, 24}, {240, 0}),
    // 127-128: 62, a charged shot, level 1: a falling square blast and a crack.
    T(5000, {Sqr, 204.0, 32, 0}, {Down, 1.0, 40, 0}, kNone, 63, {0, 63}, {64, 32}, {180, 0}),
    T(5000, {Nse, 20.0, 32, 0}, kNone, kNone, 63, {0, 63}, {32, 16}, {128, 0}),
    // 129-130: 63, a charged shot, level 2: lower and longer.
    T(7000, {Sqr, 222.0, 36, 0}, {Down, 1.0, 44, 0}, kNone, 63, {0, 63}, {64, 36}, {180, 0}),
    T(7000, {Nse, 28.0, 36, 0}, kNone, kNone, 63, {0, 63}, {32, 20}, {128, 0}),
    // 131-132: 64, a charged shot, level 3: the biggest, with a pulsing edge.
    T(9000, {Sqr, 204.0, 40, 0}, {Down, 1.0, 48, 0}, {Sqr, 40.0, 30, 0}, 63, {0, 63}, {64, 40},
      {190, 0}),
    T(9000, {Nse, 36.0, 40, 0}, {Down, 1.0, 30, 0}, kNone, 63, {0, 63}, {32, 24}, {140, 0}),
    // 133: 65, fully charged: a pulsing high ding.
    T(8000, {Sin, 435.0, 24, 0}, kNone, {Sqr, 16.0, 63, 0}, 48, {0, 48}, {200, 40}, {250, 0}),
    // 134: 3, a head bump: a short dull knock.
    T(1800, {Tri, 16.0, 40, 0}, {Down, 1.0, 20, 0}, {Nse, 20.0, 30, 0}, 63, {0, 63}, {40, 24},
      {120, 0}),
    // 135: 6, something ghostly: a soft wavering "woo".
    T(9000, {Sin, 143.0, 24, 0}, {Sin, 3.0, 20, 0}, kNone, 0, {64, 32}, {160, 32}, {240, 0}),
    // 136: 7, the activity tone: level 0, silent; looped while the window is active.
    T(1000, {Sin, 20.0, 0, 0}, {Sin, 0.0, 0, 0}, {Sin, 0.0, 0, 0}, 0, {64, 0}, {128, 0}, {255, 0}),
    // 137-138: spare channels no slot is built from: a low and a high sine beep.
    T(2000, {Sin, 40.0, 32, 0}, kNone, kNone, 48, {0, 48}, {100, 24}, {200, 0}),
    T(2000, {Sin, 160.0, 32, 0}, kNone, kNone, 48, {0, 48}, {100, 24}, {200, 0}),
};

// Slot, first record, number of records. 41 is built from the same pair as 40 (the two halves
// of the player's two-tone ambient loop, played at two rates); 104 is built twice and the
// second build is the one heard.
const SoundBuild SoundBuildList[kSoundBuildCount] = {
    {SoundPistolShot, 0, 2},
    {SoundFireBreath, 2, 2},
    {SoundSwish, 4, 2},
    {SoundJump, 6, 1},
    {SoundFootstep, 7, 1},
    {SoundLanding, 8, 1},
    {SoundCollapse, 9, 2},
    {SoundCreatureHurt, 11, 2},
    {SoundTitleCursor, 13, 1},
    {SoundMessageLetter, 14, 1},
    {SoundConfirm, 15, 1},
    {SoundMechanism, 16, 1},
    {SoundMissileBlast, 17, 3},
    {SoundBounce, 20, 1},
    {SoundRattle, 21, 1},
    {SoundWingBeat, 22, 1},
    {SoundBigExplosion, 23, 3},
    {SoundEnemyShot, 26, 3},
    {SoundBigCreatureHurt, 29, 2},
    {SoundKnockedFlying, 31, 2},
    {SoundHeavyStrike, 33, 2},
    {SoundEnemyDefeated, 35, 2},
    {SoundBigEnemyDefeated, 37, 2},
    {SoundQuestion, 39, 1},
    {SoundScurry, 40, 1},
    {SoundWeaponSwitch, 41, 1},
    {SoundLeap, 42, 2},
    {SoundLevelUp, 44, 1},
    {SoundShotFizzle, 45, 2},
    {SoundExpCrystal, 47, 1},
    {SoundPlayerHurt, 48, 2},
    {SoundPlayerDefeated, 50, 3},
    {SoundAnswer, 53, 1},
    {SoundHeart, 54, 2},
    {SoundCountdownTick, 56, 1},
    {SoundThud, 57, 2},
    {SoundBubble, 59, 1},
    {SoundCrash, 60, 2},
    {SoundReceive, 62, 2},
    {SoundGlance, 64, 1},
    {SoundAmmo, 65, 1},
    {SoundPing, 66, 1},
    {SoundHeavyShot, 67, 2},
    {SoundZap, 69, 1},
    {SoundSpellFlash, 70, 3},
    {SoundArmourStruck, 73, 2},
    {SoundMawOpening, 75, 2},
    {SoundChargingUp, 77, 2},
    {SoundSparks, 79, 1},
    {SoundBark, 80, 1},
    {SoundBladeStrike, 81, 2},
    {SoundStoneSliding, 83, 1},
    {SoundHop, 84, 1},
    {SoundJumpBuzz, 85, 1},
    {SoundHoverWings, 86, 1},
    {SoundSmallBuzz, 87, 1},
    {SoundTreadClank, 88, 1},
    {SoundTreadRumble, 89, 1},
    {SoundBoosterExhaust, 90, 1},
    {SoundMachineHurt, 91, 2},
    {SoundBassDrum, 93, 2},
    {SoundSnareDrum, 95, 2},
    {SoundClosedHiHat, 97, 1},
    {SoundOpenHiHat, 98, 1},
    {SoundTomDrum, 99, 2},
    {SoundHandClap, 101, 2},
    {SoundSplash, 103, 2},
    {SoundAmbientLow, 105, 2},
    {SoundAmbientHigh, 105, 2},
    {SoundSlotCursor, 107, 2},
    {SoundGurgle, 109, 2},
    {SoundPowerGathering, 111, 3},
    {SoundSparks, 114, 1},
    {SoundAlarm, 115, 3},
    {SoundAmbientCurrent, 118, 2},
    {SoundHeavyDoor, 120, 2},
    {SoundLaserShot, 122, 2},
    {SoundChargeLevel1, 124, 1},
    {SoundChargeLevel2, 125, 1},
    {SoundChargeLevel3, 126, 1},
    {SoundChargedShot1, 127, 2},
    {SoundChargedShot2, 129, 2},
    {SoundChargedShot3, 131, 2},
    {SoundFullyCharged, 133, 1},
    {SoundHeadBump, 134, 1},
    {SoundGhost, 135, 1},
    {ActivityTone, 136, 1},
};

// Every waveform is built from a recipe in double precision over one cycle, then scaled so its
// peak is kPeak (leaving headroom for eight tracks and the effects to sum) and rounded.
//
// A note starts at entry 0 of its waveform, and a released note plays to the end of its cycle
// and stops: the seam between entry 255 and entry 0 is where every note begins and ends. So
// each cycle is turned to start where it meets its centre most gently, and the entries near
// the seam are held inside a cone no steeper than a sine of the same peak. Every waveform then
// rises out of silence and falls back into it as smoothly as a sine does; only the shape near
// the seam changes (a pulse's rising edge becomes a short ramp), the rest of the cycle stays.
#include "audio/wave_bank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 64.0;

using Shape = std::vector<double>;

double Phase(int i) { return 2.0 * kPi * i / kBankWaveLength; }

// A sum of harmonics: amps[h] is the level of harmonic h + 1, phases in radians.
Shape Harmonics(std::initializer_list<double> amps, double phase_step = 0.0) {
  Shape s(kBankWaveLength, 0.0);
  int h = 1;
  for (double a : amps) {
    for (int i = 0; i < kBankWaveLength; ++i) s[i] += a * std::sin(h * Phase(i) + phase_step * h);
    ++h;
  }
  return s;
}

// Band-limited saw, square or triangle from n harmonics.
Shape Saw(int n, double rolloff = 1.0) {
  Shape s(kBankWaveLength, 0.0);
  for (int h = 1; h <= n; ++h) {
    for (int i = 0; i < kBankWaveLength; ++i) s[i] += std::sin(h * Phase(i)) / std::pow(h, rolloff);
  }
  return s;
}
Shape Square(int n) {
  Shape s(kBankWaveLength, 0.0);
  for (int h = 1; h <= n; h += 2) {
    for (int i = 0; i < kBankWaveLength; ++i) s[i] += std::sin(h * Phase(i)) / h;
  }
  return s;
}
Shape Triangle(int n) {
  Shape s(kBankWaveLength, 0.0);
  double sign = 1.0;
  for (int h = 1; h <= n; h += 2) {
    for (int i = 0; i < kBankWaveLength; ++i) s[i] += sign * std::sin(h * Phase(i)) / (h * h);
    sign = -sign;
  }
  return s;
}

// A pulse high for `width` of the cycle (0-1), low the rest, with the mean removed.
Shape Pulse(double width) {
  Shape s(kBankWaveLength);
  const int high = static_cast<int>(width * kBankWaveLength + 0.5);
  for (int i = 0; i < kBankWaveLength; ++i) s[i] = i < high ? 1.0 : -1.0;
  return s;
}

// Harmonics weighted by two formant peaks (centre harmonic, width), for voice-like tones.
Shape Formant(double f1, double f2, int n) {
  Shape s(kBankWaveLength, 0.0);
  for (int h = 1; h <= n; ++h) {
    const double a = std::exp(-std::pow((h - f1) / 1.5, 2)) +
                     0.7 * std::exp(-std::pow((h - f2) / 2.0, 2)) + 0.15 / h;
    for (int i = 0; i < kBankWaveLength; ++i) s[i] += a * std::sin(h * Phase(i));
  }
  return s;
}

// Phase modulation: sin(x + index * sin(ratio * x)).
Shape PhaseMod(double ratio, double index) {
  Shape s(kBankWaveLength);
  for (int i = 0; i < kBankWaveLength; ++i)
    s[i] = std::sin(Phase(i) + index * std::sin(ratio * Phase(i)));
  return s;
}

// Deterministic noise from a fixed seed, smoothed by a running average of `smooth` samples
// taken around the cycle (so the loop has no seam).
Shape Noise(uint32_t seed, int smooth) {
  Shape raw(kBankWaveLength);
  uint32_t x = seed;
  for (double& v : raw) {
    x = x * 1103515245u + 12345u;
    v = static_cast<double>((x >> 8) & 0xFFFF) / 32768.0 - 1.0;
  }
  Shape s(kBankWaveLength, 0.0);
  for (int i = 0; i < kBankWaveLength; ++i) {
    for (int k = 0; k < smooth; ++k) s[i] += raw[(i + k) % kBankWaveLength];
  }
  return s;
}

Shape Mix(const Shape& a, const Shape& b, double wb) {
  Shape s(kBankWaveLength);
  for (int i = 0; i < kBankWaveLength; ++i) s[i] = a[i] + wb * b[i];
  return s;
}

Shape Map(Shape s, double (*f)(double)) {
  for (double& v : s) v = f(v);
  return s;
}

Shape Normalise(Shape s) {  // mean removed, peak kPeak
  double mean = 0;
  for (double v : s) mean += v;
  mean /= kBankWaveLength;
  double peak = 0;
  for (double& v : s) {
    v -= mean;
    peak = std::max(peak, std::fabs(v));
  }
  if (peak > 0) {
    for (double& v : s) v = v / peak * kPeak;
  }
  return s;
}

// A sine of peak kPeak is steepest where it crosses its centre: this many units an entry.
constexpr double kSeamSlope = 2.0 * kPi * kPeak / kBankWaveLength;

// How far from the centre entry `index` may lie: a sine's steepest slope times the entry's
// distance from the seam.
double WaveSeamLimit(int index) { return kSeamSlope * std::min(index, kBankWaveLength - index); }

// What the seam's cone would take from the cycle if it started at entry r.
double SeamLoss(const Shape& s, int r) {
  double loss = 0;
  for (int i = 0; i < kBankWaveLength; ++i) {
    const double over = std::fabs(s[(r + i) % kBankWaveLength]) - WaveSeamLimit(i);
    if (over > 0) loss += over * over;
  }
  return loss;
}

// Where a cycle may start: where it crosses its centre, or where it lies near it (the low
// plateau of a narrow pulse, which the cone then only dents).
bool SeamCandidate(const Shape& s, int r) {
  const double before = s[(r + kBankWaveLength - 1) % kBankWaveLength];
  return (before < 0) != (s[r] < 0) || std::fabs(s[r]) <= kPeak / 2;
}

// The same cycle started at the candidate where the cone takes least (the first such one).
Shape TurnToGentlestStart(const Shape& s) {
  int best = 0;
  double best_loss = -1;
  for (int r = 0; r < kBankWaveLength; ++r) {
    if (!SeamCandidate(s, r)) continue;
    const double loss = SeamLoss(s, r);
    if (best_loss < 0 || loss < best_loss - 1e-9) {
      best = r;
      best_loss = loss;
    }
  }
  Shape t(kBankWaveLength);
  for (int i = 0; i < kBankWaveLength; ++i) t[i] = s[(best + i) % kBankWaveLength];
  return t;
}

// How much of a correction of the mean entry i takes: none at the seam, all from a quarter
// cycle away, so the correction leaves the seam where it is.
double MeanWeight(int i) {
  return std::min(1.0, std::min(i, kBankWaveLength - i) / (kBankWaveLength / 4.0));
}

// Holds the entries inside the seam's cone. What the cone cuts off shifts the cycle's mean,
// which would thump as a note starts, so the mean is taken out again away from the seam and
// the peak brought back to kPeak; a few rounds settle all three.
Shape ShapeSeam(Shape s) {
  double weights = 0;
  for (int i = 0; i < kBankWaveLength; ++i) weights += MeanWeight(i);
  for (int round = 0; round < 32; ++round) {
    for (int i = 0; i < kBankWaveLength; ++i) {
      const double limit = WaveSeamLimit(i);
      s[i] = std::clamp(s[i], -limit, limit);
    }
    double mean = 0;
    for (double v : s) mean += v;
    const double shift = mean / weights;
    double peak = 0;
    for (int i = 0; i < kBankWaveLength; ++i) {
      s[i] -= shift * MeanWeight(i);
      peak = std::max(peak, std::fabs(s[i]));
    }
    if (peak > 0) {
      for (double& v : s) v *= kPeak / peak;
    }
  }
  for (int i = 0; i < kBankWaveLength; ++i) {
    const double limit = WaveSeamLimit(i);
    s[i] = std::clamp(s[i], -limit, limit);
  }
  return s;
}

struct Recipe {
  const char* name;
  Shape (*make)();
};

const Recipe kRecipes[kBankWaves] = {
    // 0-9: pure tones and simple harmonic mixes.
    {"sine", [] { return Harmonics({1}); }},
    {"sine with octave",
     [] {
       return Harmonics({1, 0.5});
     }},
    {"sine with fifth above the octave",
     [] {
       return Harmonics({1, 0, 0.4});
     }},
    {"first three harmonics",
     [] {
       return Harmonics({1, 0.5, 0.33});
     }},
    {"first four harmonics, soft",
     [] {
       return Harmonics({1, 0.35, 0.2, 0.1});
     }},
    {"hollow: odd harmonics 1, 3, 5",
     [] {
       return Harmonics({1, 0, 0.4, 0, 0.2});
     }},
    {"bright: harmonics 1-6 equal",
     [] {
       return Harmonics({1, 1, 1, 1, 1, 1});
     }},
    {"octave-heavy: harmonics 1, 2, 4",
     [] {
       return Harmonics({0.6, 1, 0, 0.5});
     }},
    {"second harmonic alone over a faint fundamental",
     [] {
       return Harmonics({0.3, 1});
     }},
    {"warm: harmonics 1-8 falling by 1/n^2",
     [] {
       return Harmonics({1, 0.25, 0.11, 0.06, 0.04, 0.03, 0.02, 0.016});
     }},
    // 10-19: pulses of several widths.
    {"square, 50% pulse", [] { return Pulse(0.5); }},
    {"pulse 44%", [] { return Pulse(0.4375); }},
    {"pulse 37.5%", [] { return Pulse(0.375); }},
    {"pulse 31%", [] { return Pulse(0.3125); }},
    {"pulse 25%", [] { return Pulse(0.25); }},
    {"pulse 19%", [] { return Pulse(0.1875); }},
    {"pulse 12.5%", [] { return Pulse(0.125); }},
    {"pulse 6%", [] { return Pulse(0.0625); }},
    {"soft square, 7 odd harmonics", [] { return Square(13); }},
    {"double pulse: two 25% pulses a half cycle apart",
     [] {
       Shape s(kBankWaveLength);
       for (int i = 0; i < kBankWaveLength; ++i) s[i] = (i % 128) < 32 ? 1.0 : -0.33;
       return s;
     }},
    // 20-29: saws, triangles and their softened forms.
    {"sawtooth, 24 harmonics", [] { return Saw(24); }},
    {"soft sawtooth, 8 harmonics", [] { return Saw(8); }},
    {"mellow sawtooth, harmonics falling by 1/n^1.5", [] { return Saw(16, 1.5); }},
    {"raw sawtooth ramp",
     [] {
       Shape s(kBankWaveLength);
       for (int i = 0; i < kBankWaveLength; ++i) s[i] = -1.0 + 2.0 * i / kBankWaveLength;
       return s;
     }},
    {"triangle", [] { return Triangle(15); }},
    {"rounded triangle, 3 harmonics", [] { return Triangle(5); }},
    {"sawtooth plus its octave",
     [] {
       return Mix(Saw(16), Harmonics({0, 0.6}), 1.0);
     }},
    {"two saws an octave apart",
     [] {
       Shape s(kBankWaveLength);
       for (int i = 0; i < kBankWaveLength; ++i)
         s[i] = (i / 128.0 - 1.0) + 0.5 * ((i % 128) / 64.0 - 1.0);
       return s;
     }},
    {"half-wave rectified sine",
     [] { return Map(Harmonics({1}), [](double v) { return v > 0 ? v : 0.0; }); }},
    {"full-wave rectified sine",
     [] { return Map(Harmonics({1}), [](double v) { return std::fabs(v); }); }},
    // 30-39: organ-like drawbar mixes.
    {"organ: 16' 8' 4'",
     [] {
       return Harmonics({1, 0.8, 0, 0.6});
     }},
    {"organ: flute stops",
     [] {
       return Harmonics({1, 0.5, 0.25, 0.12});
     }},
    {"organ: full, with the fifth",
     [] {
       return Harmonics({1, 0.9, 0.7, 0.6, 0, 0.4, 0, 0.4});
     }},
    {"organ: reedy, odd drawbars",
     [] {
       return Harmonics({1, 0.2, 0.7, 0.1, 0.5, 0.05, 0.35});
     }},
    {"organ: bright mixture",
     [] {
       return Harmonics({0.7, 0.6, 0.5, 0.8, 0.3, 0.6, 0.2, 0.7});
     }},
    {"organ: gedackt, fundamental and twelfth",
     [] {
       return Harmonics({1, 0, 0.35});
     }},
    {"organ: principal",
     [] {
       return Harmonics({1, 0.45, 0.3, 0.2, 0.15, 0.1});
     }},
    {"organ: percussive, fundamental and third harmonic",
     [] {
       return Harmonics({1, 0.3, 0.8});
     }},
    {"reed organ, pulse-like", [] { return Mix(Pulse(0.3), Harmonics({1}), 1.2); }},
    {"theatre organ, rich with the octave",
     [] {
       return Harmonics({1, 1, 0.5, 0.7, 0.3, 0.4, 0.2, 0.3});
     }},
    // 40-49: string-like shapes.
    {"strings: bowed saw, rounded top", [] { return Saw(12, 1.2); }},
    {"strings: violin, bright",
     [] {
       return Harmonics({1, 0.7, 0.55, 0.4, 0.45, 0.3, 0.25, 0.2, 0.15, 0.12});
     }},
    {"strings: viola, darker",
     [] {
       return Harmonics({1, 0.8, 0.4, 0.25, 0.15, 0.1, 0.08});
     }},
    {"strings: cello, strong second harmonic",
     [] {
       return Harmonics({0.8, 1, 0.45, 0.3, 0.2, 0.1});
     }},
    {"strings: plucked, harmonics with a notch at 5",
     [] {
       return Harmonics({1, 0.6, 0.45, 0.35, 0, 0.2, 0.15, 0.1});
     }},
    {"strings: ensemble, two saws slightly out of phase",
     [] {
       Shape a = Saw(12);
       Shape s(kBankWaveLength);
       for (int i = 0; i < kBankWaveLength; ++i) s[i] = a[i] + 0.7 * a[(i + 40) % kBankWaveLength];
       return s;
     }},
    {"strings: harp, soft odd-even mix",
     [] {
       return Harmonics({1, 0.3, 0.2, 0.05, 0.05});
     }},
    {"strings: bass, fundamental with a growl",
     [] {
       return Harmonics({1, 0.5, 0.3, 0.25, 0.1, 0.12});
     }},
    {"strings: guitar, nasal",
     [] {
       return Harmonics({0.7, 1, 0.8, 0.2, 0.5, 0.3, 0.25});
     }},
    {"strings: shimmering, high harmonics",
     [] {
       return Harmonics({1, 0.2, 0.2, 0.3, 0.3, 0.25, 0.2, 0.2, 0.2, 0.15, 0.15, 0.1});
     }},
    // 50-59: brass and reeds.
    {"brass: trumpet",
     [] {
       return Harmonics({1, 0.9, 0.8, 0.6, 0.5, 0.35, 0.25, 0.15});
     }},
    {"brass: horn, round",
     [] {
       return Harmonics({1, 0.6, 0.3, 0.15, 0.08});
     }},
    {"brass: trombone",
     [] {
       return Harmonics({0.9, 1, 0.7, 0.5, 0.3, 0.2});
     }},
    {"brass: tuba, heavy fundamental",
     [] {
       return Harmonics({1, 0.7, 0.2, 0.1});
     }},
    {"reed: clarinet, odd harmonics",
     [] {
       return Harmonics({1, 0.05, 0.75, 0.05, 0.5, 0.03, 0.3, 0.02, 0.2});
     }},
    {"reed: oboe, thin and bright",
     [] {
       return Harmonics({0.5, 0.8, 1, 0.7, 0.5, 0.3, 0.2});
     }},
    {"reed: saxophone",
     [] {
       return Harmonics({1, 0.85, 0.6, 0.55, 0.3, 0.35, 0.2, 0.15});
     }},
    {"reed: bassoon",
     [] {
       return Harmonics({0.6, 0.9, 1, 0.5, 0.3, 0.15});
     }},
    {"reed: harmonica, pulse with a sine", [] { return Mix(Pulse(0.4), Harmonics({1}), 0.8); }},
    {"brass: muted, buzzing", [] { return Mix(Pulse(0.15), Saw(8), 0.7); }},
    // 60-69: bells, keys and metallic tones (whole harmonics only, so every cycle loops).
    {"bell: harmonics 1, 2, 5, 8",
     [] {
       return Harmonics({1, 0.5, 0, 0, 0.6, 0, 0, 0.4});
     }},
    {"bell: glassy, 1 and 7",
     [] {
       return Harmonics({1, 0, 0, 0, 0, 0, 0.5});
     }},
    {"bell: chime, 1, 3, 6, 11",
     [] {
       return Harmonics({1, 0, 0.6, 0, 0, 0.5, 0, 0, 0, 0, 0.4});
     }},
    {"keys: electric piano", [] { return PhaseMod(1.0, 1.2); }},
    {"keys: electric piano, bright", [] { return PhaseMod(2.0, 1.5); }},
    {"keys: clavinet, thin pulse", [] { return Mix(Pulse(0.1), Saw(6), 0.5); }},
    {"metal: phase-modulated 3:1", [] { return PhaseMod(3.0, 2.0); }},
    {"metal: phase-modulated 5:1", [] { return PhaseMod(5.0, 1.6); }},
    {"marimba: fundamental and fourth harmonic",
     [] {
       return Harmonics({1, 0, 0, 0.35});
     }},
    {"music box: fundamental, 3 and 9",
     [] {
       return Harmonics({1, 0, 0.3, 0, 0, 0, 0, 0, 0.2});
     }},
    // 70-79: voice-like formant shapes.
    {"voice: \"ah\"", [] { return Formant(3, 5, 16); }},
    {"voice: \"oh\"", [] { return Formant(2, 4, 12); }},
    {"voice: \"ee\"", [] { return Formant(1, 9, 16); }},
    {"voice: \"oo\"", [] { return Formant(1, 3, 10); }},
    {"voice: \"eh\"", [] { return Formant(2, 7, 16); }},
    {"voice: choir, soft", [] { return Formant(2, 5, 10); }},
    {"voice: nasal", [] { return Formant(4, 10, 20); }},
    {"voice: whisper-bright", [] { return Formant(6, 12, 24); }},
    {"voice: deep", [] { return Formant(1.5, 3.5, 8); }},
    {"voice: buzzing vocal", [] { return Mix(Formant(3, 6, 16), Pulse(0.2), 0.3); }},
    // 80-89: noise-like cycles (they repeat at the note's pitch, so they buzz with colour).
    {"noise: raw", [] { return Noise(1, 1); }},
    {"noise: lightly smoothed", [] { return Noise(2, 2); }},
    {"noise: smoothed", [] { return Noise(3, 4); }},
    {"noise: dark", [] { return Noise(4, 8); }},
    {"noise: very dark", [] { return Noise(5, 16); }},
    {"noise over a sine", [] { return Mix(Harmonics({1}), Noise(6, 3), 0.3); }},
    {"noise over a square", [] { return Mix(Pulse(0.5), Noise(7, 2), 0.4); }},
    {"noise: crackle, sparse spikes",
     [] {
       Shape s(kBankWaveLength, 0.0);
       uint32_t x = 8;
       for (double& v : s) {
         x = x * 1103515245u + 12345u;
         v = ((x >> 16) & 15) == 0 ? (((x >> 20) & 1) ? 1.0 : -1.0) : 0.0;
       }
       return s;
     }},
    {"noise: breathy sine", [] { return Mix(Harmonics({1}), Noise(9, 6), 0.6); }},
    {"noise: grit, bit-crushed ramp",
     [] {
       Shape s = Noise(10, 2);
       for (int i = 0; i < kBankWaveLength; ++i)
         s[i] = std::round(s[i] * 3) / 3 + (i / 128.0 - 1.0);
       return s;
     }},
    // 90-99: shaped and synthetic tones.
    {"soft-clipped sine",
     [] { return Map(Harmonics({1}), [](double v) { return std::tanh(2.5 * v); }); }},
    {"hard-clipped sine",
     [] { return Map(Harmonics({1}), [](double v) { return std::clamp(v * 2.0, -1.0, 1.0); }); }},
    {"folded sine", [] { return Map(Harmonics({1}), [](double v) { return std::sin(2.5 * v); }); }},
    {"staircase, 8 steps",
     [] {
       Shape s(kBankWaveLength);
       for (int i = 0; i < kBankWaveLength; ++i) s[i] = std::floor(i / 32.0) / 3.5 - 1.0;
       return s;
     }},
    {"stepped sine, 4-bit",
     [] { return Map(Harmonics({1}), [](double v) { return std::round(v * 7) / 7; }); }},
    {"pulse sweep: width narrowing over the cycle",
     [] {
       Shape s(kBankWaveLength);
       for (int i = 0; i < kBankWaveLength; ++i) s[i] = (i % 64) < (64 - i / 4) ? 1.0 : -1.0;
       return s;
     }},
    {"sync-like saw, two resets",
     [] {
       Shape s(kBankWaveLength);
       for (int i = 0; i < kBankWaveLength; ++i)
         s[i] = std::fmod(i * 2.6 / kBankWaveLength, 1.0) * 2 - 1;
       return s;
     }},
    {"phase-modulated bass", [] { return PhaseMod(1.0, 2.5); }},
    {"sine with a sharp click",
     [] {
       Shape s = Harmonics({1});
       for (int i = 0; i < 6; ++i) s[i] += 0.8;
       return s;
     }},
    {"exponential decay ramp",
     [] {
       Shape s(kBankWaveLength);
       for (int i = 0; i < kBankWaveLength; ++i) s[i] = std::exp(-i / 48.0);
       return s;
     }},
};

}  // namespace

void GenerateWaveBank(int8_t bank[kBankWaves][kBankWaveLength]) {
  for (int w = 0; w < kBankWaves; ++w) {
    const Shape s = ShapeSeam(TurnToGentlestStart(Normalise(kRecipes[w].make())));
    for (int i = 0; i < kBankWaveLength; ++i) {
      // Rounded, then held inside the cone in whole steps, so the stored bytes obey it too.
      const long limit = std::min(127L, static_cast<long>(WaveSeamLimit(i)));
      bank[w][i] = static_cast<int8_t>(std::clamp(std::lround(s[i]), -limit, limit));
    }
  }
}

const char* WaveBankName(int index) {
  return index >= 0 && index < kBankWaves ? kRecipes[index].name : "";
}

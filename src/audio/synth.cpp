#include "audio/synth.h"

#include <cmath>

#include "common/random.h"

int8_t SynthWaveforms[kSynthWaveCount][kSynthWaveLength];

void BuildSynthWaveforms() {
  for (int i = 0; i < kSynthWaveLength; ++i) {
    // Truncation toward zero makes the sine's peak 63, not 64.
    SynthWaveforms[WaveSine][i] = static_cast<int8_t>(std::sin(i * 6.283184 / 256) * 64.0);
    int tri;
    if (i < 64) {
      tri = i;
    } else if (i < 192) {
      tri = 64 - (i - 64);
    } else {
      tri = (i - 192) - 64;
    }
    SynthWaveforms[WaveTriangle][i] = static_cast<int8_t>(tri);
    SynthWaveforms[WaveRisingSaw][i] = static_cast<int8_t>(i / 2 - 64);
    SynthWaveforms[WaveFallingSaw][i] = static_cast<int8_t>(64 - i / 2);
    SynthWaveforms[WaveSquare][i] = static_cast<int8_t>(i < 128 ? 64 : -64);
  }
  SeedRandom(0);
  for (int i = 0; i < kSynthWaveLength; ++i) {
    const int8_t low = static_cast<int8_t>(RandomRaw() & 0xFF);
    SynthWaveforms[WaveNoise][i] = static_cast<int8_t>(low / 2);
  }
}

namespace {

// Table entry for a phase: the truncated phase modulo 256. A negative phase (a negative offset
// or a bend past a full reversal) wraps to the same entry a positive one a whole number of
// cycles on would read, rather than indexing before the table.
int PhaseIndex(double phase) {
  int x = static_cast<int>(static_cast<int64_t>(phase) % kSynthWaveLength);
  return x < 0 ? x + kSynthWaveLength : x;
}

double PhaseStep(const Oscillator& o, int32_t samples) {
  return o.pitch == 0 ? 0.0 : 256.0 / (samples / o.pitch);
}

// The envelope in 256 steps: three ramps between the points, then down to 0 by the end.
// Segments run only while t is below their end time (and below 256), so an out-of-range time
// never writes past the table.
void BuildEnvelope(const ToneRecord& r, int8_t env[256]) {
  int t = 0;
  auto ramp = [&](double v, double delta, int32_t end) {
    while (t < end && t < 256) {
      env[t] = static_cast<int8_t>(static_cast<int32_t>(v));
      v += delta;
      ++t;
    }
  };
  const EnvelopePoint& a = r.point_a;
  const EnvelopePoint& b = r.point_b;
  const EnvelopePoint& c = r.point_c;
  if (t < a.time)
    ramp(r.envelope_initial, static_cast<double>(a.value - r.envelope_initial) / a.time, a.time);
  if (t < b.time) ramp(a.value, static_cast<double>(b.value - a.value) / (b.time - a.time), b.time);
  if (t < c.time) ramp(b.value, static_cast<double>(c.value - b.value) / (c.time - b.time), c.time);
  if (t < 256) ramp(c.value, -static_cast<double>(c.value) / (256 - c.time), 256);
}

bool ValidWave(int32_t w) { return w >= 0 && w < kSynthWaveCount; }

}  // namespace

bool SynthesizeTone(const ToneRecord& r, uint8_t* out) {
  if (r.samples < 1 || !ValidWave(r.main.wave) || !ValidWave(r.pitch_mod.wave) ||
      !ValidWave(r.level_mod.wave)) {
    return false;
  }
  BuildSynthWaveforms();
  int8_t env[256] = {};
  BuildEnvelope(r, env);

  double pm = r.main.offset;
  double pf = r.pitch_mod.offset;
  double pa = r.level_mod.offset;
  const double main_step = PhaseStep(r.main, r.samples);
  const double pitch_step = PhaseStep(r.pitch_mod, r.samples);
  const double level_step = PhaseStep(r.level_mod, r.samples);
  const int8_t* wm = SynthWaveforms[r.main.wave];
  const int8_t* wf = SynthWaveforms[r.pitch_mod.wave];
  const int8_t* wa = SynthWaveforms[r.level_mod.wave];
  const int32_t depth = r.pitch_mod.level;

  for (int32_t i = 0; i < r.samples; ++i) {
    const int xm = PhaseIndex(pm);
    const int xf = PhaseIndex(pf);
    const int xa = PhaseIndex(pa);
    const int e = static_cast<int>(i * 256.0 / r.samples);
    int32_t s = wm[xm] * r.main.level / 64;
    const int32_t m = wa[xa] * r.level_mod.level / 64 + 64;
    s = m * s / 64;
    s = s * env[e] / 64;
    // Not clipped: a sample outside -128..127 wraps as a byte would.
    out[i] = static_cast<uint8_t>(s + 128);
    const int32_t f = wf[xf];
    if (f < 0) {
      pm += main_step - main_step * 0.5 * -f * depth / 64 / 64;
    } else {
      pm += main_step + main_step * 2 * f * depth / 64 / 64;
    }
    pf += pitch_step;
    pa += level_step;
  }
  return true;
}

// The five sound cues, synthesised sample by sample, and their RIFF WAVE container.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Art.h"

namespace zentrix::assets {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRate = kSampleRate;

// Fixed-seed white noise in [-1, 1): the same hiss on every build.
class WhiteNoise {
 public:
  explicit WhiteNoise(uint32_t seed) : state_(seed) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
  }

 private:
  uint32_t state_;
};

// One-pole low-pass, cutoff in hertz, changeable per sample.
class LowPass {
 public:
  double Step(double in, double cutoff) {
    const double a = 1.0 - std::exp(-2 * kPi * cutoff / kRate);
    value_ += a * (in - value_);
    return value_;
  }

 private:
  double value_ = 0;
};

// Attack and release ramps so a cue starts and ends at silence without a click.
double Fades(int i, int count, double attackSeconds, double releaseSeconds) {
  const double t = i / kRate;
  const double left = (count - 1 - i) / kRate;
  double gain = 1;
  if (t < attackSeconds) {
    gain *= 0.5 - 0.5 * std::cos(kPi * t / attackSeconds);
  }
  if (left < releaseSeconds) {
    gain *= 0.5 - 0.5 * std::cos(kPi * std::max(left, 0.0) / releaseSeconds);
  }
  return gain;
}

int Samples(double seconds) {
  return static_cast<int>(seconds * kRate);
}

// Laser: a bright buzz falling fast from high to low pitch.
std::vector<double> Laser() {
  const int n = Samples(0.22);
  std::vector<double> out(n);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = i / kRate;
    const double freq = 300 + 1900 * std::exp(-t * 18);
    phase += freq / kRate;
    const double saw = 2 * (phase - std::floor(phase)) - 1;
    const double square = std::sin(2 * kPi * phase) > 0 ? 0.6 : -0.6;
    out[i] = (0.55 * saw + 0.45 * square) * std::exp(-t * 9) * Fades(i, n, 0.003, 0.03);
  }
  return out;
}

// Explosion: noise whose filter closes as it dies, over a low rumble that shakes and fades.
std::vector<double> Explosion() {
  const int n = Samples(0.9);
  std::vector<double> out(n);
  WhiteNoise noise(0xB0043u);
  LowPass crackle;
  LowPass body;
  LowPass rumbleNoise;
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = i / kRate;
    const double white = noise.Next();
    const double bright = crackle.Step(white, 200 + 5000 * std::exp(-t * 9));
    const double deep = body.Step(white, 300 + 500 * std::exp(-t * 4));
    phase += (42 + 20 * std::exp(-t * 5)) / kRate;
    const double wobble = 1 + 0.6 * rumbleNoise.Step(noise.Next(), 30);
    const double rumble = std::sin(2 * kPi * phase) * wobble;
    out[i] = (1.2 * bright * std::exp(-t * 7) + 2.2 * deep * std::exp(-t * 3.2) +
              0.5 * rumble * std::exp(-t * 3.5)) *
             Fades(i, n, 0.004, 0.12);
  }
  return out;
}

// New wave: a rising arpeggio of bell tones, each ringing under the next.
std::vector<double> Chime() {
  const int n = Samples(0.85);
  std::vector<double> out(n);
  const double notes[4] = {1046.5, 1318.5, 1568.0, 2093.0};  // C6, E6, G6, C7
  for (int i = 0; i < n; ++i) {
    const double t = i / kRate;
    double sum = 0;
    for (int k = 0; k < 4; ++k) {
      const double start = k * 0.09;
      if (t < start) {
        continue;
      }
      const double u = t - start;
      const double f = notes[k];
      const double strike = std::min(1.0, u / 0.004);
      // A bell: the fundamental with a bright inharmonic partial that dies sooner.
      sum += strike * (std::sin(2 * kPi * f * u) * std::exp(-u * 5) +
                       0.35 * std::sin(2 * kPi * f * 2.76 * u) * std::exp(-u * 11) +
                       0.2 * std::sin(2 * kPi * f * 4.07 * u) * std::exp(-u * 18));
    }
    out[i] = sum * Fades(i, n, 0.002, 0.1);
  }
  return out;
}

// Shield discharge: a crackling electric buzz sagging in pitch, with a trembling loudness.
std::vector<double> ShieldDischarge() {
  const int n = Samples(0.6);
  std::vector<double> out(n);
  WhiteNoise noise(0x5A1E1Du);
  LowPass hiss;
  double phase = 0;
  double phase2 = 0;
  for (int i = 0; i < n; ++i) {
    const double t = i / kRate;
    const double freq = 180 * std::exp(-t * 1.6) + 60;
    phase += freq / kRate;
    phase2 += freq * 1.505 / kRate;
    const double buzz =
        (2 * (phase - std::floor(phase)) - 1) + 0.6 * (2 * (phase2 - std::floor(phase2)) - 1);
    const double tremble = 0.6 + 0.4 * std::sin(2 * kPi * 28 * t);
    const double sparks = hiss.Step(noise.Next(), 4000) * (noise.Next() > 0.7 ? 2.5 : 0.6);
    out[i] = (0.6 * buzz * tremble + 0.5 * sparks) * std::exp(-t * 3.5) * Fades(i, n, 0.005, 0.1);
  }
  return out;
}

// Warhead launch: a swelling noise whoosh whose filter opens as it climbs, over a rising tone.
std::vector<double> Whoosh() {
  const int n = Samples(0.95);
  std::vector<double> out(n);
  WhiteNoise noise(0x0B0057u);
  LowPass low;
  LowPass lower;
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = i / kRate;
    const double progress = t / 0.95;
    const double cutoff = 250 + 5000 * progress * progress;
    const double white = noise.Next();
    // The difference of two low-passes is a band around the sweeping cutoff.
    const double band = low.Step(white, cutoff) - lower.Step(white, cutoff * 0.25);
    phase += (120 + 700 * progress * progress) / kRate;
    const double tone = std::sin(2 * kPi * phase) * 0.25;
    const double swell = std::sin(kPi * std::pow(progress, 0.7));
    out[i] = (2.5 * band + tone) * swell * Fades(i, n, 0.02, 0.08);
  }
  return out;
}

// Scales to a peak of -1 dBFS and converts to 16-bit.
std::vector<int16_t> Normalise(const std::vector<double>& wave) {
  double peak = 0;
  for (const double s : wave) {
    peak = std::max(peak, std::abs(s));
  }
  const double target = 32767 * std::pow(10.0, -1.0 / 20.0);
  const double gain = peak > 0 ? target / peak : 0;
  std::vector<int16_t> out;
  out.reserve(wave.size());
  for (const double s : wave) {
    out.push_back(static_cast<int16_t>(std::nearbyint(s * gain)));
  }
  return out;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<uint8_t>(tag[i]));
  }
}

}  // namespace

std::vector<int16_t> MakeCue(int number) {
  switch (number) {
    case 1:
      return Normalise(Laser());
    case 2:
      return Normalise(Explosion());
    case 3:
      return Normalise(Chime());
    case 4:
      return Normalise(ShieldDischarge());
    default:
      return Normalise(Whoosh());
  }
}

std::vector<uint8_t> WavFile(const std::vector<int16_t>& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);                // PCM
  PutU16(out, 1);                // mono
  PutU32(out, kSampleRate);      // samples per second
  PutU32(out, kSampleRate * 2);  // bytes per second
  PutU16(out, 2);                // bytes per sample frame
  PutU16(out, 16);               // bits per sample
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (const int16_t s : samples) {
    PutU16(out, static_cast<uint16_t>(s));
  }
  return out;
}

}  // namespace zentrix::assets

/*
 * Generates and shapes sound as plain vectors of samples, then writes them as wave files. Tone,
 * Noise and Resonance create signals, and most operations pass a copy through Mapped with a small
 * step function that may carry state from sample to sample. Add is the exception that changes its
 * own signal, and the mixing operators build on it. Noise depends on one program-wide random
 * state, so its result depends on the calls made before it.
 */
#include "art/sounds/signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

#include "art/common/output.h"

namespace quorvel::art {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Rounds to the nearest sample, so that equal times land on equal positions. A negative time would
// wrap to a huge count.
size_t Count(float seconds) { return size_t(std::lround(double(seconds) * kSampleRate)); }

/// Replaces each sample by `step(sample, seconds from the start)`.
template <class Step>
Signal Mapped(Signal signal, Step step) {
  // The samples are visited once each and in order, which filters, phases and delay lines rely on
  // to keep their state right.
  for (size_t i = 0; i < signal.samples.size(); ++i)
    signal.samples[i] = step(signal.samples[i], float(i) / kSampleRate);
  return signal;
}

float Length(const Signal& signal) { return float(signal.samples.size()) / kSampleRate; }
Signal Silence(float seconds) { return {std::vector<float>(Count(seconds))}; }

/// In turns per sample.
float RateAt(Glide glide, float progress) {
  // Equal ratios take equal time: from 200 to 800 Hz, the midpoint is 400 Hz.
  return (glide.from == glide.to ? glide.from : glide.from * std::pow(glide.to / glide.from, progress)) / kSampleRate;
}

// The order must match the array that Filtered indexes with it.
enum Band { kLow, kMiddle, kHigh };

/// A state-variable filter, which stays stable while its cutoff moves.
Signal Filtered(const Signal& input, Glide cutoff, float sharpness, Band band) {
  float bandState = 0, lowState = 0;
  return Mapped(input, [&](float sample, float time) {
    // The tangent runs to infinity at half the sample rate, so the cutoff is capped at 0.47 of it.
    const float g = std::tan(kTurn / 2 * std::min(RateAt(cutoff, time / Length(input)), 0.47f));
    // Solves the filter's feedback loop for the current sample, so no delay creeps into it. The
    // two states may be updated only after all three outputs are known.
    const float high = (sample - (1 / sharpness + g) * bandState - lowState) / (1 + g * (g + 1 / sharpness));
    const float middle = g * high + bandState;
    const float low = g * middle + lowState;
    bandState = g * high + middle;
    lowState = g * middle + low;
    return std::array{low, middle / std::sqrt(sharpness), high}[band];
  });
}

void Append(std::string& bytes, uint32_t value, int size) {
  // Lowest byte first, as wave files need: 36 in 4 bytes is 24 00 00 00 in hexadecimal. Negative
  // samples arrive wrapped to unsigned, and their low 2 bytes are the right 16-bit value.
  for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
}

}  // namespace

void Signal::Add(const Signal& other, float start, float gain) {
  const size_t offset = Count(start);
  samples.resize(std::max(samples.size(), offset + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i] * gain;
}

Signal operator+(Signal a, const Signal& b) {
  a.Add(b);
  return a;
}

Signal operator*(Signal signal, float gain) {
  return Mapped(std::move(signal), [=](float sample, float) { return sample * gain; });
}

Signal Signal::At(float start) const {
  Signal delayed;
  delayed.Add(*this, start);
  return delayed;
}

Signal Signal::Struck(float attack) const {
  return Mapped(*this, [=, length = Length(*this)](float sample, float time) {
    // Falls from 1 at the end of the attack to 0 at the end of the signal; halfway down, 0.5 to
    // the power 3.5 leaves about 0.09. The signal must be longer than the attack.
    return sample * (time < attack ? time / attack : std::pow((length - time) / (length - attack), 3.5f));
  });
}

Signal Signal::Faded(float attack, float release) const {
  return Mapped(*this, [=, length = Length(*this)](float sample, float time) {
    // Taking the smallest ramp lets attack and release cross below full level in a short signal.
    // The next line rounds the corners: 0.25 becomes 0.16, while 0, 0.5 and 1 stay.
    const float level = std::min({time / attack, (length - time) / release, 1.0f});
    return sample * level * level * (3 - 2 * level);
  });
}

Signal Signal::Fluttered(Glide rate, float depth) const {
  double phase = 0;
  return Mapped(*this, [&](float sample, float time) {
    // The phase is summed step by step because the rate may glide; multiplying the current rate by
    // the time would make it jump ahead.
    phase += RateAt(rate, time / Length(*this));
    return sample * (1 - depth * (0.5f - 0.5f * float(std::cos(kTurn * phase))));
  });
}

Signal Signal::LowPass(Glide cutoff) const { return Filtered(*this, cutoff, 0.7f, kLow); }
Signal Signal::HighPass(Glide cutoff) const { return Filtered(*this, cutoff, 0.7f, kHigh); }
Signal Signal::BandPass(Glide centre, float sharpness) const { return Filtered(*this, centre, sharpness, kMiddle); }

Signal Signal::Driven(float amount) const {
  return Mapped(*this, [=](float sample, float) { return std::tanh(sample * amount); });
}

Signal Signal::Reverberated(float seconds, float level, int room) const {
  // The added silence gives the echo room to ring on after the sound ends.
  const Signal dry = *this + Silence(Length(*this) + seconds);
  Signal wet;
  for (const int delay : {601, 691, 787, 863, 971, 1061, 1151, 1249}) {
    std::vector<float> line(delay + 18 * room);
    // Makes the trips round the line within `seconds` multiply to 0.001, a fall of 60 dB. For 2.2
    // s, 601 samples give 0.001 to the power 601/48510, about 0.92.
    const float feedback = std::pow(0.001f, line.size() / (seconds * kSampleRate));
    float dulled = 0;
    wet.Add(Mapped(dry, [&, at = size_t{0}](float sample, float) mutable {
      float& slot = line[at++ % line.size()];
      // Smoothing inside the loop makes high frequencies die sooner than low ones.
      dulled += (slot - dulled) * 0.6f;
      slot = sample + dulled * feedback + 1e-12f;  // The offset keeps a dying echo out of the slow subnormal range.
      return dulled;
    }));
  }
  // All-pass stages in series: they smear the separate echoes into a denser tail without favouring
  // a frequency.
  for (const int delay : {277, 173, 59}) {
    std::vector<float> line(delay + 6 * room);
    wet = Mapped(std::move(wet), [&, at = size_t{0}](float sample, float) mutable {
      float& slot = line[at++ % line.size()];
      const float diffused = slot - 0.6f * sample;
      slot = sample + 0.6f * diffused;
      return diffused;
    });
  }
  return dry + wet * (level / 4);
}

Signal Signal::Looped(float seconds) const {
  Signal loop = Silence(seconds);
  // The modulo lets a tail longer than the loop wrap more than once. The loop needs at least one
  // sample.
  for (size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
  return loop;
}

float Chance() {
  // Each call moves this one state on, so an added, dropped or reordered call changes the noise
  // and accents that follow.
  static uint32_t state = 1;
  state = state * 1664525 + 1013904223;
  // Drops the low bits, which repeat soonest in such a generator, and keeps 24, which a float
  // holds exactly. The result can reach -1 but stays below 1.
  return float(state >> 8) / (1 << 23) - 1;
}

Signal Noise(float seconds) {
  return Mapped(Silence(seconds), [](float, float) { return Chance(); });
}

Signal Tone(float seconds, Glide frequency, const std::vector<float>& harmonics, float vibrato) {
  constexpr int kSteps = 1024;
  constexpr float kVibratoRate = 5.2f;
  std::array<float, kSteps + 1> cycle{};
  // Leaves out harmonics that would fold back as false tones: at 440 Hz, 9922 / 440 allows 22.
  const size_t audible =
      std::min(harmonics.size(), size_t(0.45f * kSampleRate / std::max(frequency.from, frequency.to)));
  for (size_t h = 0; h < audible; ++h) {
    for (int i = 0; i <= kSteps; ++i) cycle[i] += harmonics[h] * std::sin(kTurn * (h + 1) * i / kSteps);
  }

  float phase = 0;
  return Mapped(Silence(seconds), [&](float, float time) {
    const float sway = vibrato > 0 ? vibrato * std::min(time * 2, 1.0f) * std::sin(kTurn * kVibratoRate * time) : 0;
    phase += RateAt(frequency, time / seconds) * (1 + sway);
    // Keeps the phase below 1, so step is at most 1023 and step + 1 still falls on the table's
    // extra last point.
    if (phase >= 1) phase -= 1;
    const int step = int(phase * kSteps);
    return cycle[step] + (cycle[step + 1] - cycle[step]) * (phase * kSteps - step);
  });
}

std::vector<float> Sawtooth(int harmonics) {
  std::vector<float> strengths;
  for (int h = 1; h <= harmonics; ++h) strengths.push_back(0.6f / h);
  return strengths;
}

Signal Resonance(float seconds, float frequency, const std::vector<Partial>& partials) {
  Signal sum = Silence(seconds);
  for (const Partial& partial : partials) {
    const float rate = frequency * partial.ratio / kSampleRate;
    if (rate > 0.45f) continue;
    const size_t count = Count(seconds * partial.life);
    // Multiplying by this turns the value by one sample of the wave and shrinks it to a thousandth
    // over count samples. A life above 1 would write past the end of the sum.
    const std::complex<float> step = std::polar(std::pow(0.001f, 1.0f / count), kTurn * rate);
    std::complex<float> value = partial.strength;
    for (size_t i = 0; i < count; ++i, value *= step) sum.samples[i] += value.imag();
  }
  return sum.Faded(0.002f, 0.01f);
}

void SaveWave(const std::string& path, const std::vector<Signal>& channels, float peak) {
  // One maximum for both channels keeps their balance.
  float loudest = 0;
  for (const Signal& channel : channels) {
    for (const float sample : channel.samples) loudest = std::max(loudest, std::abs(sample));
  }
  // The first channel sets the length, so the others must be at least as long.
  const uint32_t frames = channels[0].samples.size();
  const uint32_t frameSize = 2 * channels.size();

  std::string bytes = "RIFF";
  // The size leaves out the first 8 bytes: 4 for the form name, 24 for the format chunk and 8 for
  // the data header make 36.
  Append(bytes, 36 + frames * frameSize, 4);
  bytes += "WAVEfmt ";
  Append(bytes, 16, 4);
  Append(bytes, 1, 2);  // Integer samples.
  Append(bytes, channels.size(), 2);
  Append(bytes, kSampleRate, 4);
  Append(bytes, kSampleRate * frameSize, 4);
  Append(bytes, frameSize, 2);
  Append(bytes, 16, 2);
  bytes += "data";
  Append(bytes, frames * frameSize, 4);
  for (uint32_t i = 0; i < frames; ++i) {
    for (const Signal& channel : channels) Append(bytes, std::lround(channel.samples[i] / loudest * peak * 32767), 2);
  }
  WriteFile(path + ".wav", bytes);
}

}  // namespace quorvel::art

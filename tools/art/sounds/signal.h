#pragma once

#include <string>
#include <vector>

namespace quorvel::art {

constexpr int kSampleRate = 22050;

/// A frequency in hertz that slides, evenly in pitch, over the length of a signal.
struct Glide {
  Glide(float steady) : from(steady), to(steady) {}
  Glide(float start, float end) : from(start), to(end) {}

  float from;
  float to;
};

/// One channel of sound. Times are seconds; each operation returns a new signal.
struct Signal {
  std::vector<float> samples;

  /// Mixes in another signal from `start` on, growing to hold it.
  void Add(const Signal& other, float start = 0, float gain = 1);

  Signal At(float start) const;
  /// Rises over `attack`, then dies away like something struck.
  Signal Struck(float attack = 0.002f) const;
  /// Rises over `attack`, holds, and falls over `release`.
  Signal Faded(float attack, float release) const;
  /// Dips in loudness by `depth` (0 to 1), `rate` times a second.
  Signal Fluttered(Glide rate, float depth) const;
  Signal LowPass(Glide cutoff) const;
  Signal HighPass(Glide cutoff) const;
  Signal BandPass(Glide centre, float sharpness) const;
  /// Saturates, which thickens a sound.
  Signal Driven(float amount) const;
  /// Adds the echo of a space, which lasts `seconds`. The two sides of a stereo pair use different `rooms`.
  Signal Reverberated(float seconds, float level, int room = 0) const;
  /// Folds whatever lies past `seconds` onto the start, so that the end runs into it without a seam.
  Signal Looped(float seconds) const;
};

Signal operator+(Signal a, const Signal& b);
Signal operator*(Signal signal, float gain);

/// The same run of random numbers in [-1, 1] on every platform.
float Chance();

Signal Noise(float seconds);
/// A wave whose harmonics have the given strengths. `vibrato` is a fraction of the frequency.
Signal Tone(float seconds, Glide frequency, const std::vector<float>& harmonics = {1}, float vibrato = 0);
/// The strengths of a sawtooth's first harmonics.
std::vector<float> Sawtooth(int harmonics);

struct Partial {
  float ratio;  ///< Of the fundamental frequency.
  float strength;
  float life = 1;  ///< Fraction of the whole length for which it is heard.
};

/// A struck or plucked body.
Signal Resonance(float seconds, float frequency, const std::vector<Partial>& partials);

/// Writes one or two channels to "<path>.wav", scaled so that the loudest sample is `peak`.
void SaveWave(const std::string& path, const std::vector<Signal>& channels, float peak);

}  // namespace quorvel::art

/*
 * Turns written notes into signals. Phrase splits its text with Words, takes each word apart into
 * notes and a length, gets a frequency from Pitch, calls the instrument and adds the result at the
 * running time. Harp, Lute, Bell, Marimba and Drum ignore the length and ring for a fixed time,
 * while Bass, Flute, Horn and Strings follow it and run a little over. Snare and Shaker take no
 * arguments, so they do not fit Phrase.
 */
#include "art/sounds/instruments.h"

#include <cmath>
#include <sstream>

namespace quorvel::art {

Signal Harp(float frequency, float) {
  return Resonance(2.6f, frequency,
                   {{1, 0.7f}, {2, 0.3f, 0.6f}, {3, 0.14f, 0.35f}, {4, 0.06f, 0.2f}, {5, 0.04f, 0.1f}});
}

Signal Lute(float frequency, float) {
  std::vector<Partial> partials;
  for (int h = 1; h <= 10; ++h) partials.push_back({float(h), std::sin(h * 0.55f) / h, 1 / (0.6f + 0.4f * h)});
  return Resonance(1.3f, frequency, partials);
}

Signal Bell(float frequency, float) {
  return Resonance(1.3f, frequency, {{1, 0.7f}, {2, 0.18f, 0.6f}, {3.01f, 0.1f, 0.35f}, {4.2f, 0.08f, 0.15f}});
}

Signal Marimba(float frequency, float) {
  return Resonance(0.35f, frequency, {{1, 0.8f}, {4, 0.25f, 0.3f}, {9.2f, 0.06f, 0.1f}});
}

Signal Bass(float frequency, float seconds) {
  return Tone(seconds + 0.05f, frequency, {0.7f, 0.45f, 0.25f, 0.12f, 0.06f})
      .LowPass({900, 200})
      .Faded(0.012f, seconds * 0.7f);
}

Signal Flute(float frequency, float seconds) {
  const float length = seconds + 0.06f;
  return (Tone(length, frequency, {0.7f, 0.2f, 0.1f, 0.03f}, 0.005f) + Noise(length).BandPass(frequency * 2, 5) * 0.05f)
      .Faded(0.05f, 0.13f);
}

Signal Horn(float frequency, float seconds) {
  const float length = seconds + 0.08f;
  // The second tone is 0.3 percent sharp. At 440 the two beat about 1.3 times a second, which
  // keeps a held note moving.
  const Signal pair =
      Tone(length, frequency, Sawtooth(12), 0.003f) + Tone(length, frequency * 1.003f, Sawtooth(8)) * 0.4f;
  return pair.LowPass({frequency * 4.5f, frequency * 2.5f}).Faded(0.05f, 0.14f);
}

Signal Strings(float frequency, float seconds) {
  const float length = seconds + 0.6f;
  Signal section;
  for (const float detune : {0.996f, 1.0f, 1.005f}) {
    section.Add(Tone(length, frequency * detune, Sawtooth(9)), (1 + Chance()) * 0.005f, 0.4f);
  }
  return section.LowPass(1300).Faded(0.5f, 0.7f);
}

Signal Drum(float frequency, float) {
  return Tone(0.45f, {frequency * 1.35f, frequency * 0.6f}, {1, 0.2f}).Struck() +
         Noise(0.08f).LowPass(frequency * 12).Struck() * 0.9f;
}

Signal Snare() { return Noise(0.2f).BandPass(2400, 0.6f).Struck() + Tone(0.1f, {220, 160}).Struck() * 0.6f; }
Signal Shaker() { return Noise(0.09f).HighPass(5000).Struck(0.012f); }

float Pitch(std::string_view note) {
  // The place of a letter in the string is its semitone above C: A is 9, so A4 gives 440, and Bb2
  // is 10, which gives about 116.5. The octave is read from the last character, so it is a single
  // digit.
  const int semitone = int(std::string_view("C D EF G A B").find(note[0])) + (note[1] == '#') - (note[1] == 'b');
  const int octave = note.back() - '0';
  return 440 * std::exp2(octave - 4 + (semitone - 9) / 12.0f);
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

Signal Phrase(Instrument instrument, float secondsPerBeat, std::string_view notes) {
  Signal phrase;
  float time = 0;
  for (const std::string& word : Words(notes)) {
    if (word == "|") continue;
    const size_t colon = word.find(':');
    const float seconds = secondsPerBeat * (colon == word.npos ? 1 : std::stof(word.substr(colon + 1)));
    std::istringstream chord(word.substr(0, colon));
    for (std::string note; std::getline(chord, note, '+');) {
      if (note != "-") phrase.Add(instrument(Pitch(note), seconds), time, 0.92f + 0.08f * Chance());
    }
    // Moves on by the written length, so a ringing note overlaps the next, and a rest adds time
    // but no sound.
    time += seconds;
  }
  return phrase;
}

}  // namespace quorvel::art

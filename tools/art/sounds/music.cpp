/*
 * Composes three looping stereo pieces from chord names and note strings. A Song is filled by
 * calls that render instruments and mix them through Place into a left and a right track, at
 * positions counted in bars. Save then adds echo, folds the result to the length of the chord list
 * and writes it, so that list sets the harmony of Figure and Pad as well as the length of the
 * loop.
 */
#include <algorithm>
#include <cmath>

#include "art/sounds/instruments.h"
#include "art/sounds/sounds.h"

namespace quorvel::art {
namespace {

/// A stereo loop over a chord a bar, in names such as "D" and "F#m".
class Song {
public:
  // beat_ must stay declared before bar_, which is computed from it. At 80 beats a minute and 4 to
  // a bar, a beat is 0.75 s and a bar 3 s.
  Song(float beatsPerMinute, int beatsPerBar, std::string_view chords)
      : beat_(60 / beatsPerMinute), bar_(beat_ * beatsPerBar), chords_(Words(chords)) {}

  /// `pan` runs from -1 (left) to 1.
  void Melody(Instrument instrument, int firstBar, float gain, float pan, std::string_view notes) {
    Place(Phrase(instrument, beat_, notes), firstBar * bar_, gain, pan);
  }

  /// Plays `pattern` in every bar, on that bar's chord. Its steps share the bar evenly: a digit is a note of the chord,
  /// counted upwards from the first root at or above `lowest`; a dash holds it and a dot rests.
  void Figure(Instrument instrument, std::string_view lowest, float gain, float pan, std::string_view pattern) {
    const float step = bar_ / pattern.size();
    for (size_t bar = 0; bar < chords_.size(); ++bar) {
      for (size_t i = 0; i < pattern.size(); ++i) {
        // Both '-' and '.' sort before '0', so holds and rests are skipped alike.
        if (pattern[i] < '0') continue;
        // Counts this step and the dashes right after it; the min handles dashes that run to the
        // end, where the search gives npos. "0---" lasts 4 steps, the 0 of "0-2" lasts 2.
        const size_t held = std::min(pattern.find_first_not_of('-', i + 1), pattern.size()) - i;
        const float accent = (i == 0 ? 1 : 0.8f) + 0.08f * Chance();
        Place(instrument(ChordNote(chords_[bar], Pitch(lowest), pattern[i] - '0'), held * step), bar * bar_ + i * step,
              gain * accent, pan);
      }
    }
  }

  /// Holds each chord, with all its notes in the octave above `lowest` so that the voices move little.
  void Pad(std::string_view lowest, float gain) {
    for (size_t bar = 0; bar < chords_.size(); ++bar) {
      for (int voice = 0; voice < 3; ++voice) {
        // ChordNote folds only the root, so the other voices are folded again: over G3 an F chord
        // starts as F4 A4 C5 and becomes F4 A3 C4.
        const float note = IntoOctave(ChordNote(chords_[bar], Pitch(lowest), voice), Pitch(lowest));
        Place(Strings(note, bar_), bar * bar_, gain, (voice - 1) * 0.6f);
      }
    }
  }

  /// Repeats a bar of strokes from `firstBar` on: "X" is strong, "x" is light.
  void Rhythm(const Signal& stroke, size_t firstBar, float gain, float pan, std::string_view pattern) {
    for (size_t bar = firstBar; bar < chords_.size(); ++bar) {
      for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '.')
          Place(stroke, (bar + float(i) / pattern.size()) * bar_, gain * (pattern[i] == 'X' ? 1 : 0.5f), pan);
      }
    }
  }

  void Save(const std::string& name, float echo) const {
    // Looped comes last so that it can fold the echo's tail onto the start, and so that the
    // high-pass does not start from rest at the seam.
    const auto finished = [&](const Signal& side, int room) {
      return side.Reverberated(2.2f, echo, room).HighPass(35).Looped(chords_.size() * bar_);
    };
    SaveWave("Music/" + name, {finished(left_, 0), finished(right_, 1)}, 0.6f);
  }

private:
  static float IntoOctave(float frequency, float lowest) {
    // The 0.01 absorbs rounding. D4 is 2 octaves above D2, but a logarithm of 1.99999 would floor
    // to 1 and give D3 instead of D2.
    return frequency / std::exp2(std::floor(std::log2(frequency / lowest) + 0.01f));
  }

  static float ChordNote(std::string chord, float lowest, int index) {
    const bool minor = chord.back() == 'm';
    if (minor) chord.pop_back();
    const int semitones[] = {0, minor ? 3 : 4, 7};
    // Indices from 3 on repeat the chord an octave higher: index 4 of Am is 1 + 3/12 octaves, or
    // 15 semitones, above the root.
    return IntoOctave(Pitch(chord + "4"), lowest) * std::exp2(index / 3 + semitones[index % 3] / 12.0f);
  }

  void Place(const Signal& signal, float start, float gain, float pan) {
    // The squares of both gains add up to 2, which keeps the power even across the stereo field. A
    // pan outside -1 to 1 would give NaN.
    left_.Add(signal, start, gain * std::sqrt(1 - pan));
    right_.Add(signal, start, gain * std::sqrt(1 + pan));
  }

  float beat_;
  float bar_;
  std::vector<std::string> chords_;
  Signal left_;
  Signal right_;
};

void MakeMenu() {
  Song song(80, 4, "Am F C G Am F Dm E  F G Em Am Dm G F E");
  song.Pad("G3", 0.13f);
  song.Figure(Bass, "D2", 0.3f, 0, "0---");
  song.Figure(Harp, "D3", 0.3f, -0.35f, "02345432");
  song.Melody(Bell, 0, 0.42f, 0.3f,
              "E5:1.5 A5:0.5 B5 C6 | A5:3 G5 | E5:1.5 G5:0.5 E5 C5 | D5:4 | "
              "E5:1.5 A5:0.5 B5 C6 | C6:2 A5 F5 | D5 F5 A5:1.5 F5:0.5 | E5:2 G#5:2");
  song.Melody(Flute, 8, 0.36f, 0.15f,
              "A5:2 G5 F5 | G5:1.5 D5:0.5 D5:2 | E5 G5 B5:1.5 G5:0.5 | A5:3 E5 | "
              "F5:1.5 E5:0.5 D5 F5 | G5:2 D5 B4 | C5:1.5 D5:0.5 C5 A4 | B4:3 -");
  song.Save("Menu", 0.5f);
}

void MakeOutpost() {
  Song song(126, 4, "Dm Dm Bb C Dm Dm Bb A  Dm Dm Bb C Dm F Gm A  Bb C Dm Dm Gm Bb A A");
  song.Pad("F3", 0.12f);
  song.Figure(Bass, "A1", 0.42f, 0, "00300320");
  song.Figure(Lute, "G3", 0.22f, -0.45f, "0.23.20.0.23.421");
  song.Rhythm(Drum(62, 0), 0, 0.6f, 0, "X..x..X.X.....x.");
  song.Rhythm(Drum(130, 0), 0, 0.25f, 0.4f, "....X.......X.xx");
  song.Rhythm(Snare(), 8, 0.3f, -0.1f, "....X.......X..x");
  song.Rhythm(Shaker(), 4, 0.12f, 0.5f, "xXxXxXxX");
  // Each stretch between these bar lines is 8 beats, two bars, so the bell ends at bar 8, where
  // the horn enters.
  song.Melody(Bell, 0, 0.2f, 0.4f, "D5:6 A5:2 | F5:4 E5:4 | D5:6 A5:2 | Bb5:4 A5:2 C#5:2");
  song.Melody(Horn, 8, 0.42f, 0.1f,
              "D4:1.5 A4:1.5 G4 | F4:0.5 E4:0.5 D4:3 | F4:1.5 Bb4:1.5 A4 | G4:3 E4 | "
              "D4:1.5 A4:1.5 D5 | C5:2 A4:2 | Bb4:1.5 A4:0.5 G4 Bb4 | A4:4 | "
              "D5:1.5 C5:0.5 Bb4 D5 | E5:1.5 D5:0.5 C5 E5 | F5:1.5 E5:0.5 D5 A4 | D5:4 | "
              "D5:1.5 Bb4:1.5 G4 | F4:1.5 Bb4:1.5 D5 | C#5:2 E5:2 | A4:3 -");
  song.Save("Outpost", 0.3f);
}

void MakeHighlands() {
  Song song(108, 3, "D D G D Bm G A A  D D G D Bm C A D  G A F#m Bm G D Em A  G A F#m Bm G A D D");
  song.Pad("F#3", 0.09f);
  song.Figure(Bass, "D2", 0.32f, 0, "0-2");
  song.Figure(Lute, "D3", 0.27f, -0.4f, "023432");
  song.Rhythm(Drum(85, 0), 8, 0.22f, 0.1f, "X....x");
  song.Rhythm(Shaker(), 16, 0.08f, 0.5f, "..XxX.");
  song.Melody(Flute, 0, 0.36f, 0.2f,
              "D5:1.5 E5:0.5 F#5 | A5:2 F#5 | G5 B5:1.5 A5:0.5 | F#5:3 | "
              "F#5:1.5 E5:0.5 D5 | B4 D5 G5 | E5:1.5 F#5:0.5 E5 | A4:2 - | "
              "D5:1.5 E5:0.5 F#5 | A5:2 D6 | B5:1.5 A5:0.5 G5 | A5:2 F#5 | "
              "D5 F#5 B5 | G5:1.5 E5:0.5 C5 | E5:1.5 D5:0.5 C#5 | D5:3");
  song.Melody(Harp, 16, 0.5f, 0.35f,
              "B5:1.5 A5:0.5 G5 | A5 E5 A5 | C#6:1.5 A5:0.5 F#5 | B5:3 | "
              "G5:0.5 A5:0.5 B5 D6 | A5:2 F#5 | G5:1.5 F#5:0.5 E5 | E5:3");
  song.Melody(Flute, 24, 0.36f, 0.2f,
              "B5:1.5 A5:0.5 G5 | A5 E5 A5 | C#6:1.5 A5:0.5 F#5 | D6:2 B5 | "
              "B5:1.5 G5:0.5 D5 | E5:1.5 F#5:0.5 E5 | D5:4");
  // These notes fill 23 of the last 24 beats, which leaves one for the horn to fade before the
  // loop restarts.
  song.Melody(Horn, 24, 0.14f, -0.2f, "D4:3 C#4:3 C#4:3 D4:3 B3:3 C#4:3 D4:5");
  song.Save("Highlands", 0.4f);
}

}  // namespace

// The pieces share the state behind Chance, so a new order changes their accents.
void MakeMusic() {
  MakeMenu();
  MakeOutpost();
  MakeHighlands();
}

}  // namespace quorvel::art

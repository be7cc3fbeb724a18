#pragma once

#include <string_view>

#include "art/sounds/signal.h"

namespace quorvel::art {

/// Plays a frequency for about `seconds`; what is plucked or struck rings for as long as it will.
using Instrument = Signal (*)(float frequency, float seconds);

Signal Harp(float frequency, float seconds);
Signal Lute(float frequency, float seconds);
Signal Bell(float frequency, float seconds);
Signal Marimba(float frequency, float seconds);
Signal Bass(float frequency, float seconds);
Signal Flute(float frequency, float seconds);
Signal Horn(float frequency, float seconds);
Signal Strings(float frequency, float seconds);

Signal Drum(float frequency, float seconds);
Signal Snare();
Signal Shaker();

/// The frequency of a note such as "C4", "F#5" or "Bb2".
float Pitch(std::string_view note);

std::vector<std::string> Words(std::string_view text);

/// Plays notes one after another: "C4 E4:2 - C4+G4:0.5". A colon gives a length in beats (otherwise one), a dash is a
/// rest and a plus joins a chord. Bar lines ("|") are only for the reader.
Signal Phrase(Instrument instrument, float secondsPerBeat, std::string_view notes);

}  // namespace quorvel::art

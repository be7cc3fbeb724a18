#pragma once

#include "support/game_test.h"

namespace quorvel {

/// The bytes of a WAV file around raw sample data.
std::string WaveFile(std::string_view data, int channels = 1, int bits = 16, int encoding = 1);

/// Listens to the game through the loopback device. "Tone" is a sound of one second at 440 Hz, and "Stereo" the same in
/// both channels.
class SoundTest : public GameTest {
protected:
  struct Heard {
    float left = 0;  ///< Root mean square.
    float right = 0;
    float frequency = 0;

    float Level() const { return std::hypot(left, right); }
  };

  SoundTest();

  /// Runs the game and the device side by side, and measures what follows the first few frames.
  Heard Listen(float seconds = 0.15f);
};

}  // namespace quorvel

#pragma once

#include <string>

namespace quorvel {

/// Encodes one second of Ogg. The video is 20 by 12 pixels at 10 frames a second: its lower half is black, and its
/// upper half is red for five frames and then blue. The sound is a tone of 440 Hz.
std::string OggFile(bool withVideo, bool withSound);

}  // namespace quorvel

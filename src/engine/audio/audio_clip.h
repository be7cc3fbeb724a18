#pragma once

#include <memory>

#include "engine/audio/sound_data.h"
#include "engine/scene/asset.h"

namespace quorvel {

/// A WAV or Ogg Vorbis file, decoded whole when it is loaded.
class AudioClip final : public Asset {
public:
  std::shared_ptr<const SoundData> sound;

  /// Seconds.
  float Length() const { return sound ? static_cast<float>(sound->Seconds()) : 0; }
};

}  // namespace quorvel

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

/// The pictures of an Ogg Theora file, still compressed.
struct VideoData {
  int width = 0;
  int height = 0;
  double frameRate = 0;
  bool hasSound = false;  ///< The file holds a Vorbis stream too.
  std::vector<std::string> headers;
  std::vector<std::string> frames;
};

/// Raises an `Error` that says what is wrong with a malformed file.
VideoData ReadTheora(std::string_view bytes);

/// Turns a video's frames, in order, into pixels.
class TheoraDecoder {
public:
  /// Raises an `Error` if the headers are unsound.
  explicit TheoraDecoder(const std::vector<std::string>& headers);
  TheoraDecoder(const TheoraDecoder&) = delete;
  TheoraDecoder& operator=(const TheoraDecoder&) = delete;
  ~TheoraDecoder();

  /// False for a damaged frame.
  bool Decode(const std::string& frame);

  /// Writes the latest picture as rows of red, green, blue and alpha bytes, from the top.
  void CopyPixels(std::span<uint8_t> pixels) const;

private:
  friend VideoData ReadTheora(std::string_view bytes);
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quorvel

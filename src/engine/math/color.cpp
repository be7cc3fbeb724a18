/*
 * Reads hexadecimal colour text into four channels, refusing anything malformed.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>

namespace quorvel {

std::optional<Color> Color::FromHex(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no digit, so stopping early means bad text.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits gain an opaque alpha, "#ff8000" becoming 0xff8000ff, so the shifts below serve both
  // lengths.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace quorvel

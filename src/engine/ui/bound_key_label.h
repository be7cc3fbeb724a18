#pragma once

#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/scene/component.h"

namespace quorvel {

class Text;

/// Where its text names keys, it names those that the player has bound in their place: all of it when it is a key's
/// name, as on a key cap, or else the keys among its words in bold, as in a hint ("<b>W A S D</b> move"). Text that
/// others put there later, a translation say, is read afresh.
class BoundKeyLabel final : public Component {
public:
  void Update() override;

  /// The text as it was written, before the bound keys were put in, while the label still shows what it made of it;
  /// else the label's own text.
  const std::string& Written(const Text& label) const;

private:
  /// A run of the written text, and the key that it names, if it names one.
  struct Piece {
    std::string text;
    KeyCode key = KeyCode::None;
    KeyCode shown = KeyCode::None;
  };

  void Show(Text& label);
  void Read(std::string_view text);
  void Add(std::string_view text, KeyCode key);

  std::vector<Piece> pieces_;
  std::string written_, shown_;
  bool isKeyCap_ = false;
};

}  // namespace quorvel

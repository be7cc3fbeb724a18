#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace quorvel {

/// One line of text, which the player edits while it is selected.
class InputField : public Selectable, public ISubmitHandler {
public:
  enum class ContentType { Standard, Password };

  std::string text;  ///< Writing it tells no listener; `SetText` does.
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;       ///< 0 is none.
  Handle<Text> textComponent;   ///< Shows the text, and slides sideways within its parent to keep the caret in view.
  Handle<Graphic> placeholder;  ///< Enabled while the text is empty.
  Handle<Graphic> caret;        ///< On a child of the text's object, anchored at its left.
  SceneEvent<std::string> onValueChanged;
  SceneEvent<std::string> onEndEdit;  ///< On Return, and when the selection leaves.
  SceneEvent<std::string> onSubmit;   ///< On Return.

  static void Describe(TypeBuilder<InputField>& type);

  /// Drops control characters and what exceeds the limit, and raises `onValueChanged` when the result is new.
  void SetText(std::string newText);

  /// Applies this frame's typing; the event system calls it on the selected field.
  void ReadKeys();

  void OnPointerDown(const PointerEventData& event) override;
  bool OnMove(Vector2 direction) override;
  void OnSubmit(const PointerEventData& event) override;
  void OnDeselect() override;
  void Present() override;

protected:
  bool ShowsFocus() const override { return IsSelected(); }

private:
  void MoveCaret(size_t character);
  /// Replaces the characters [begin, end), and puts the caret after the new ones.
  void Replace(size_t begin, size_t end, std::string_view typed);
  /// How far along the shown text a caret before that character stands.
  float PenAt(size_t character) const;

  size_t caret_ = std::string::npos;  ///< Characters before it; beyond the text means its end.
  float blinkStart_ = 0;
  Fingerprint shown_;
};

}  // namespace quorvel

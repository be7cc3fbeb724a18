/*
 * Edits one line of text and shows it through a Text component. Typing, deleting and SetText all
 * go through Replace, which filters, limits, places the caret and tells the listeners. Present
 * later copies the result to the text component, and lays out again only when something shown has
 * changed. Caret positions count characters while the strings hold UTF-8 bytes, so a position must
 * be converted before it indexes a string.
 */
#include "engine/ui/input_field.h"

#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/window/window.h"

namespace quorvel {
namespace {

constexpr char32_t kPasswordMask = U'•';
constexpr float kBlinkPeriod = 1.06f;
/// Units kept clear after the caret.
constexpr float kCaretRoom = 4;

// Line breaks and tabs are control characters too, which keeps the text on one line.
std::u32string PrintableCharacters(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t character) { return character < U' ' || character == 0x7f; });
  return characters;
}

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
  type.Field("text", &InputField::text);
  type.Field("contentType", &InputField::contentType);
  type.Field("characterLimit", &InputField::characterLimit);
  type.Field("textComponent", &InputField::textComponent);
  type.Field("placeholder", &InputField::placeholder);
  type.Field("caret", &InputField::caret);
  type.Field("onValueChanged", &InputField::onValueChanged);
  type.Field("onEndEdit", &InputField::onEndEdit);
  type.Field("onSubmit", &InputField::onSubmit);
  type.Operation("SetText", &InputField::SetText);
}

void InputField::SetText(std::string newText) { Replace(0, CountCharacters(text), newText); }

// Clamping turns npos into the end of the text. Restarting the blink shows the caret at once after
// each move.
void InputField::MoveCaret(size_t character) {
  caret_ = std::min(character, CountCharacters(text));
  blinkStart_ = Time::RealNow();
}

void InputField::Replace(size_t begin, size_t end, std::string_view typed) {
  // `erase` cuts off a count that runs past the end, but throws if `begin` lies beyond it.
  std::u32string characters = DecodeUtf8(text).erase(begin, end - begin);
  std::u32string added = PrintableCharacters(typed);
  if (const auto limit = static_cast<size_t>(characterLimit); characterLimit > 0) {
    // With a limit of 10 and 8 characters left, 2 of 5 typed ones are kept. The inner `min` stops
    // the subtraction from wrapping when the text is already over the limit.
    added.resize(std::min(added.size(), limit - std::min(limit, characters.size())));
  }
  const std::string before = std::exchange(text, EncodeUtf8(characters.insert(begin, added)));
  MoveCaret(begin + added.size());
  if (text != before) onValueChanged.Raise(std::string(text));
}

void InputField::ReadKeys() {
  if (!IsInteractable()) return;
  // Worked out anew at each use, because each Replace moves the caret and other code may have
  // written `text`.
  const auto at = [this] { return std::min(caret_, CountCharacters(text)); };
  if (!Input::TypedText().empty()) Replace(at(), at(), Input::TypedText());
  if (Input::GetDeviceKeyRepeat(KeyCode::Backspace) && at() > 0) Replace(at() - 1, at(), "");
  if (Input::GetDeviceKeyRepeat(KeyCode::Delete)) Replace(at(), at() + 1, "");
  if (Input::GetDeviceKeyDown(KeyCode::Home)) MoveCaret(0);
  // The byte count is at least the character count, and MoveCaret clamps it.
  if (Input::GetDeviceKeyDown(KeyCode::End)) MoveCaret(text.size());
}

// Walks the shown text, so a password is measured by its mask. What has been popped gives the byte
// offset: character 1 of "éa" is at byte 2.
float InputField::PenAt(size_t character) const {
  std::string_view rest = textComponent->text;
  for (; character > 0 && !rest.empty(); --character) PopCharacter(rest);
  return textComponent->Typeset({}).PenAt(textComponent->text.size() - rest.size());
}

void InputField::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (!textComponent) return;
  const RectTransform& rect = textComponent->GetRectTransform();
  const std::optional<Vector2> point = rect.ScreenToLocal(event.position);
  if (!point) return;
  const float x = point->x - rect.LocalRect().x;
  size_t character = 0;
  for (const size_t count = CountCharacters(text); character < count; ++character) {
    // The caret goes to the nearer side of a character: with pens at 0, 10 and 18, a press at 6 is
    // past 5 but before 14, and gives 1.
    if (x < (PenAt(character) + PenAt(character + 1)) / 2) break;
  }
  MoveCaret(character);
}

bool InputField::OnMove(Vector2 direction) {
  // Makes npos a real position first, so that adding 1 cannot wrap and a step left starts from the
  // end.
  MoveCaret(caret_);
  if (direction.x > 0) MoveCaret(caret_ + 1);
  if (direction.x < 0 && caret_ > 0) MoveCaret(caret_ - 1);
  return direction.x != 0;
}

void InputField::OnSubmit(const PointerEventData&) {
  onEndEdit.Raise(std::string(text));
  onSubmit.Raise(std::string(text));
}

void InputField::OnDeselect() {
  // The next selection then starts with the caret at the end, unless a press places it.
  caret_ = std::string::npos;
  onEndEdit.Raise(std::string(text));
}

void InputField::Present() {
  Selectable::Present();
  const bool editing = IsSelected() && IsInteractable();
  if (editing) Window::RequestKeyboard();
  if (placeholder) placeholder->SetEnabled(text.empty());
  // Done before the early return below, since blinking changes nothing in the fingerprint.
  if (caret) caret->SetEnabled(editing && Repeat(Time::RealNow() - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2);
  if (!textComponent) return;
  RectTransform& rect = textComponent->GetRectTransform();
  const float width = rect.LocalRect().width;
  if (!shown_.Update(Fingerprint().Add(text, contentType, caret_, editing, width))) return;

  const size_t count = CountCharacters(text);
  textComponent->text = contentType == ContentType::Password ? EncodeUtf8(std::u32string(count, kPasswordMask)) : text;
  textComponent->richText = false;
  textComponent->overflow = TextOverflow::Extend;
  const float pen = PenAt(caret_);
  if (caret) caret->GetRectTransform().offset.x = pen;
  // Slides no further than needed. With a width of 100, a text of 150 and the caret at 90, offsets
  // from -54 to 0 will do; with the caret at 150, only -54.
  const float leftmost = std::max(-pen, std::min(width - kCaretRoom - PenAt(count), 0.f));
  rect.offset.x = editing ? Clamp(rect.offset.x, leftmost, std::min(width - kCaretRoom - pen, 0.f)) : 0;
}

QUORVEL_REGISTER(InputField);

}  // namespace quorvel

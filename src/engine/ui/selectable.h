#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace quorvel {

class AudioClip;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// Tints of the target graphic. Channels above 1 brighten it.
struct ColorBlock {
  Color normalColor = kWhite;
  Color highlightedColor{1.22f, 1.22f, 1.22f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{1.12f, 1.12f, 1.12f, 1};
  Color disabledColor{0.7f, 0.7f, 0.7f, 0.4f};
  float fadeDuration = 0.1f;  ///< Real seconds.

  static void Describe(TypeBuilder<ColorBlock>& type);
};

struct SpriteState {
  Handle<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;

  static void Describe(TypeBuilder<SpriteState>& type);
};

struct AnimationTriggers {
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";

  static void Describe(TypeBuilder<AnimationTriggers>& type);
};

/// The base of the controls: it shows whether it is hovered, pressed, selected or locked, and takes the selection.
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
  enum class Transition { None, ColorTint, SpriteSwap, Animation };

  bool interactable = true;
  bool navigable = true;    ///< Turn off on a heads-up display, so that the keys stay with the game.
  bool autoSelect = false;  ///< Takes the selection whenever it appears.
  Transition transition = Transition::ColorTint;
  Handle<Graphic> targetGraphic;  ///< Without one, the first on its object.
  ColorBlock colors;
  SpriteState spriteState;
  AnimationTriggers animationTriggers;  ///< Of the animator on its object.
  Handle<GameObject> focusRing;         ///< Active while it is selected and the player uses the keys.
  Handle<AudioClip> hoverSound;
  Handle<AudioClip> clickSound;

  static void Describe(TypeBuilder<Selectable>& type);

  /// Of the hover and click sounds of all controls.
  static void SetSoundVolume(float volume);

  /// Active, enabled, `interactable`, and under no canvas group that forbids it.
  bool IsInteractable() const;
  bool IsSelected() const;
  void Select();

  SelectionState State() const;
  /// While on, it looks pressed whatever the pointer does.
  void ShowPressed(bool pressed) { heldPressed_ = pressed; }
  /// Looks pressed at once, for the fade duration: the answer to a key.
  void FlashPressed();
  void PlayClickSound() const;

  /// An arrow key while it is selected. Return true to keep the selection from moving.
  virtual bool OnMove(Vector2 /*direction*/) { return false; }
  virtual void OnDeselect() {}

  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void Present() override;

protected:
  virtual bool ShowsFocus() const;

private:
  void ShowState(SelectionState state, bool instantly);

  int hoveringPointers_ = 0;
  int pressingPointers_ = 0;
  bool heldPressed_ = false;
  float flashLeft_ = 0;
  SelectionState shownState_ = SelectionState::Normal;
  Color fadeFrom_ = kWhite;
  float fadeTime_ = 0;
  int presentedFrame_ = -2;
};

}  // namespace quorvel

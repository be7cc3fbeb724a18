/*
 * Gives an object up to three kinds of feedback, each in a component on a child object that
 * Hotspot creates in Awake. The cursor is driven by Hotspot's own mouse events, while the
 * indicator and the head tracking add a trigger sphere and act on what enters or leaves it. The
 * settings stay in Hotspot, and the children read them through a pointer, so a change to most of
 * them takes effect at the next event. The sphere is the exception: its radius is read once, and a
 * kind that is off during Awake gets none.
 */
#include "characters/character/target_character.h"
#include "characters/rig/character_head_track.h"
#include "core/services/hooks.h"
#include "core/triggers/trigger.h"
#include "engine/graphics/texture2d.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/pointer_events.h"
#include "engine/window/cursor.h"

namespace quorvel {

/// One kind of a hotspot's feedback, on a child object of its own. It reads its settings from the hotspot.
template <class Data>
class IHPBehaviour : public Component {
public:
  Handle<Component> hotspot;
  const Data* data = nullptr;  ///< Good while `hotspot` is.

protected:
  // The order matters: data points into the hotspot and may be read just while that exists.
  bool IsOn() const { return hotspot && data->enabled; }

  void AddVolume(int layer) {
    if (!IsOn()) return;
    gameObject().SetLayer(layer);
    gameObject().template AddComponent<SphereCollider>([&](SphereCollider& sphere) {
      sphere.isTrigger = true;
      sphere.radius = data->radius;
    });
  }
};

struct HPCursorData {
  bool enabled = false;
  Handle<Texture2D> mouseOverCursor;
  Vector2 cursorPosition;  ///< The point that clicks, in pixels from the top left.

  static void Describe(TypeBuilder<HPCursorData>& type) {
    type.Field("enabled", &HPCursorData::enabled)
        .Field("mouseOverCursor", &HPCursorData::mouseOverCursor)
        .Field("cursorPosition", &HPCursorData::cursorPosition);
  }
};

/// Changes the pointer's picture.
class HPCursor final : public IHPBehaviour<HPCursorData> {
public:
  void Show(bool show) {
    // Requests to show are turned into hiding when the kind is off, the hotspot is gone or there
    // is no picture.
    show = show && IsOn() && data->mouseOverCursor;
    // Mouse-over events repeat, so the cursor is touched on a change alone. It also means that a
    // cursor set by something else is not reset unless this one was shown.
    if (show == std::exchange(shown_, show)) return;
    if (!show) return Cursor::ResetImage();
    Cursor::SetImage(data->mouseOverCursor->Pixels(), data->mouseOverCursor->Width(), data->cursorPosition);
  }

  // Otherwise the picture would outlast the object under the pointer.
  void OnDisable() override { Show(false); }

private:
  bool shown_ = false;
};
QUORVEL_REGISTER_AS(HPCursor, "Quorvel.Core.HPCursor");

struct HPProximityData {
  bool enabled = false;
  Handle<GameObject> prefab;
  Vector3 offset;
  float radius = 1;
  bool targetPlayer = true;
  Handle<GameObject> target;  ///< Watched in place of the player.

  static void Describe(TypeBuilder<HPProximityData>& type) {
    type.Field("enabled", &HPProximityData::enabled)
        .Field("prefab", &HPProximityData::prefab)
        .Field("offset", &HPProximityData::offset)
        .Field("radius", &HPProximityData::radius)
        .Field("targetPlayer", &HPProximityData::targetPlayer)
        .Field("target", &HPProximityData::target);
  }
};

/// Shows an indicator while the watched object is near.
class HPProximity final : public IHPBehaviour<HPProximityData>, public ITriggerListener {
public:
  void Awake() override { AddVolume(kIgnoreRaycastLayer); }
  // A volume that is switched off hears no exit.
  void OnDisable() override {
    if (prefabInstance_) prefabInstance_->SetActive(false);
  }
  void OnTriggerEnter(Collider& other) override { Show(other, true); }
  void OnTriggerExit(Collider& other) override { Show(other, false); }

private:
  void Show(const Collider& other, bool show) {
    if (!IsOn() || !data->prefab) return;
    // Anything but the watched object is ignored. If there is no player or target, the empty
    // handle matches nothing.
    if ((data->targetPlayer ? HookPlayer::GetGameObject() : data->target) != &other.gameObject()) return;
    // Made at the first need and then switched on and off; as a child it moves along with the
    // hotspot.
    if (!prefabInstance_) {
      prefabInstance_ = Instantiate(*data->prefab, transform());
      Transform& placed = prefabInstance_->transform();
      placed.SetLocalPosition(data->offset);
      placed.SetLocalRotation(kIdentity);
      placed.SetLocalScale(kOne);
    }
    prefabInstance_->SetActive(show);
  }

  Handle<GameObject> prefabInstance_;
};
QUORVEL_REGISTER_AS(HPProximity, "Quorvel.Core.HPProximity");

struct HPHeadTrackData {
  bool enabled = false;
  std::vector<TargetCharacter> characters;
  float radius = 5;

  static void Describe(TypeBuilder<HPHeadTrackData>& type) {
    type.Field("enabled", &HPHeadTrackData::enabled)
        .Field("characters", &HPHeadTrackData::characters)
        .Field("radius", &HPHeadTrackData::radius);
  }
};

/// Draws the gaze of the listed characters while they are near.
class HPHeadTrack final : public IHPBehaviour<HPHeadTrackData>, public ITriggerListener {
public:
  void Awake() override { AddVolume(kVolumeLayer); }
  void OnTriggerEnter(Collider& other) override {
    // The gaze takes about half a second to arrive here, but leaves at Untrack's quicker default
    // of 0.15.
    if (const Handle<CharacterHeadTrack> head = HeadOf(other)) head->Track(transform(), HEAD_SPEED);
  }
  void OnTriggerExit(Collider& other) override {
    if (const Handle<CharacterHeadTrack> head = HeadOf(other)) head->Untrack();
  }

private:
  static constexpr float HEAD_SPEED = 0.5f;
  static constexpr int kVolumeLayer = 4;

  // Finds the head tracker of the listed character whose own object carries the collider; a
  // collider on one of its child objects does not match. The result may be empty, so callers test
  // it.
  Handle<CharacterHeadTrack> HeadOf(const Collider& other) const {
    if (!IsOn()) return {};
    for (const TargetCharacter& target : data->characters) {
      const Handle<Character> character = target.GetCharacter(gameObject());
      if (character && &character->gameObject() == &other.gameObject()) return character->GetHeadTracker();
    }
    return {};
  }
};
QUORVEL_REGISTER_AS(HPHeadTrack, "Quorvel.Core.HPHeadTrack");

/// Shows that its object can be used: by the cursor, by an indicator, and by heads that turn to it.
class Hotspot final : public Component, public IMouseListener {
public:
  HPCursorData cursorData;
  HPProximityData proximityData;
  HPHeadTrackData headTrackData;

  static void Describe(TypeBuilder<Hotspot>& type) {
    type.Field("cursorData", &Hotspot::cursorData)
        .Field("proximityData", &Hotspot::proximityData)
        .Field("headTrackData", &Hotspot::headTrackData);
  }

  void Awake() override {
    // Optional; without a trigger the pointer works from any distance.
    trigger_ = GetComponent<Trigger>();
    // Kept because Hotspot has to tell it when to show; the other two get their own trigger
    // events.
    cursor_ = Create<HPCursor>("Quorvel.Core.HPCursor", cursorData);
    Create<HPProximity>("Quorvel.Core.HPProximity", proximityData);
    Create<HPHeadTrack>("Quorvel.Core.HPHeadTrack", headTrackData);
  }

  void OnMouseEnter() override { OnMouseOver(); }
  // Tests the distance again on each event, so the picture changes as the player walks in or out
  // of range under a resting pointer.
  void OnMouseOver() override { ShowCursor(IsWithinConstrainedRadius()); }
  void OnMouseExit() override { ShowCursor(false); }
  void OnDisable() override { ShowCursor(false); }

private:
  template <class Behaviour, class Data>
  Handle<Behaviour> Create(const char* name, const Data& data) {
    return GameObject::Create(name, transform()).AddComponent<Behaviour>([&](Behaviour& behaviour) {
      // Set in the initialiser because the children's Awake already needs both, through IsOn, to
      // add a volume.
      behaviour.hotspot = this;
      // Points at a member of this hotspot, not at a copy, so the reference passed in must not be
      // to a temporary.
      behaviour.data = &data;
    });
  }

  void ShowCursor(bool show) {
    if (cursor_) cursor_->Show(show);
  }

  /// Whether the player is near enough for the trigger to run.
  bool IsWithinConstrainedRadius() const {
    if (!trigger_ || !trigger_->minDistance) return true;
    const Handle<Transform> player = HookPlayer::Get<Transform>();
    // With a limit of 3, a player at exactly 3 is near enough. A limit without a player counts as
    // out of reach.
    return player && Distance(player->Position(), transform().Position()) <= trigger_->minDistanceToPlayer;
  }

  Handle<Trigger> trigger_;
  Handle<HPCursor> cursor_;
};
QUORVEL_REGISTER_AS(Hotspot, "Quorvel.Core.Hotspot");

}  // namespace quorvel

#pragma once

#include "core/conditions/conditions.h"
#include "core/services/serializable_dictionary.h"
#include "core/triggers/igniter.h"

namespace quorvel {

/// Where an event enters the game's logic: its source sets it off, and it starts its items in order.
class Trigger final : public Component {
public:
  enum class Platforms { All = -1, Editor, Mobile, tvOS, Desktop, PS4, XBoxOne, WiiU, Switch };
  static constexpr Platforms ALL_PLATFORMS_KEY = Platforms::All;
  using PlatformIgniters = SerializableDictionaryBase<Platforms, Handle<Igniter>>;

  enum class ItemOpts { Conditions, Actions };

  /// One that lies on a template is copied to the trigger's pose for each run.
  struct Item {
    ItemOpts option = ItemOpts::Conditions;  ///< Content may leave it out when it gives only `actions`.
    Handle<Conditions> conditions;
    Handle<Actions> actions;

    static void Describe(TypeBuilder<Item>& type);
  };

  PlatformIgniters igniters;  ///< With none for this platform or for all, the trigger fires once at its start.
  std::vector<Item> items;
  bool minDistance = false;  ///< Refuses to run while the player is farther than `minDistanceToPlayer`.
  float minDistanceToPlayer = 5;
  SceneEvent<Handle<GameObject>> onExecute;

  static void Describe(TypeBuilder<Trigger>& type);

  void Execute(Handle<GameObject> target, const Parameters& parameters = {});
  /// With its own object as the invoker.
  void Execute() { Execute(gameObject()); }

  void OnLoaded(const LoadInfo&) override;
  void Awake() override;

private:
  bool IsPlayerTooFar() const;
};

}  // namespace quorvel

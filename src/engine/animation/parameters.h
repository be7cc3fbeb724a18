#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// Names a parameter or a clip's curve. Keep the ones used every frame: `constexpr ParameterId kSpeed("Speed")`.
class ParameterId {
public:
  constexpr ParameterId() = default;
  constexpr ParameterId(std::string_view name) {
    for (const char letter : name) hash_ = (hash_ ^ static_cast<std::uint8_t>(letter)) * 16777619u;
  }
  constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
  ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}

  constexpr auto operator<=>(const ParameterId&) const = default;

private:
  std::uint32_t hash_ = 2166136261u;
};

/// An animator's parameter values, which every controller that plays on it reads. All kinds are kept as floats.
class ParameterTable {
public:
  /// The parameter's place, which never changes. One that is new starts as `initial`.
  int Slot(ParameterId id, float initial = 0);

  float& operator[](int slot) { return entries_[slot].value; }
  void Set(ParameterId id, float value) { entries_[Slot(id)].value = value; }
  void SetTrigger(ParameterId id) { entries_[Slot(id)] = {id, 1, true}; }
  /// 0 for one that was never set.
  float Get(ParameterId id) const;

  /// A used trigger stays set until `ClearUsedTriggers`, so that all layers and controllers answer it alike.
  void UseTrigger(int slot) { entries_[slot].used = anyUsed_ = true; }
  void ClearUsedTriggers();
  void ClearTriggers();

private:
  struct Entry {
    ParameterId id;
    float value = 0;
    bool isTrigger = false;
    bool used = false;
  };

  std::vector<Entry> entries_;
  bool anyUsed_ = false;
};

}  // namespace quorvel

#pragma once

#include <optional>
#include <string>

namespace quorvel {

/// What the settings store holds about one numbered slot.
struct StoredSlot {
  std::string saveName;
  std::string sceneName;
  float savePercentage = 0;
  int saveTriggerId = 0;

  /// Nothing for a slot that is not in use.
  static std::optional<StoredSlot> Read(int slotId);
  /// 0 for a slot that is not in use.
  static int ReadTriggerId(int slotId);

  void Write(int slotId) const;
  /// A quick save has no save point, and so no percentage.
  void WriteNames(int slotId) const;

  std::string PercentageText() const;
};

}  // namespace quorvel

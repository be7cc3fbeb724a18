#pragma once

#include "engine/scene/describe.h"

namespace quorvel {

/// What a saved game keeps of a `Stats`.
struct StatsRecord {
  struct SerialStat {
    std::string statUniqueID;
    float baseValue = 0;

    static void Describe(TypeBuilder<SerialStat>& type) {
      type.Field("statUniqueID", &SerialStat::statUniqueID).Field("baseValue", &SerialStat::baseValue);
    }
  };

  struct SerialAttr {
    std::string statUniqueID;  ///< The attribute's id, in spite of its name.
    float value = 0;

    static void Describe(TypeBuilder<SerialAttr>& type) {
      type.Field("statUniqueID", &SerialAttr::statUniqueID).Field("value", &SerialAttr::value);
    }
  };

  struct SerialStef {
    std::string stefUniqueID;
    std::vector<float> durationStack;  ///< The age of each instance in seconds, oldest first.

    static void Describe(TypeBuilder<SerialStef>& type) {
      type.Field("stefUniqueID", &SerialStef::stefUniqueID).Field("durationStack", &SerialStef::durationStack);
    }
  };

  std::vector<SerialStat> stats;
  std::vector<SerialAttr> attrs;
  std::vector<SerialStef> stefs;

  static void Describe(TypeBuilder<StatsRecord>& type) {
    type.Field("stats", &StatsRecord::stats).Field("attrs", &StatsRecord::attrs).Field("stefs", &StatsRecord::stefs);
  }
};

}  // namespace quorvel

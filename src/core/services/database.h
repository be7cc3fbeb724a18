#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/asset.h"

namespace quorvel {

/// Configuration for the whole game: one asset of each type, found by the type's name.
class IDatabase : public Asset {
public:
  static constexpr std::string_view DATABASE_RESOURCE_PATH = "Quorvel/Databases";

  /// Without such an asset it is one with the default fields or, with `onlyLoad`, empty.
  template <class T>
  static Handle<T> LoadDatabase(bool onlyLoad = false) {
    if (onlyLoad) return static_cast<T*>(Find(TypeOf<T>()));
    if (!*inUse_<T>) *inUse_<T> = LoadDatabase<T>(true);
    if (!*inUse_<T>) *inUse_<T> = CreateAsset<T>();
    return *inUse_<T>;
  }

protected:
  IDatabase() = default;

private:
  static Object* Find(const TypeInfo& type);

  template <class T>
  static inline PerRun<Handle<T>> inUse_;
};

}  // namespace quorvel

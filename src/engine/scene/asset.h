#pragma once

#include "engine/scene/describe.h"

namespace quorvel {

/// Data that lies in no scene. One loaded from a file lives for the run and is shared: `Clone` it before changing it.
class Asset : public Object {
public:
  std::string name;          ///< By default its `$id`, or its file's name.
  std::string resourcePath;  ///< What finds it again, "Path" or "Path#id"; empty for one made at run time.

  static void Describe(TypeBuilder<Asset>& type);
  std::string_view Name() const override { return name; }

protected:
  Asset() = default;
};

Asset& CreateAsset(const TypeInfo& type);
Asset& CloneAsset(const Asset& original);

/// Lives until it is destroyed or the run ends; keep it in an `Owned<T>` to tie it to its user.
template <class T>
Handle<T> CreateAsset() {
  return static_cast<T&>(CreateAsset(TypeOf<T>()));
}

/// A new asset with the same described fields. The assets that they refer to are shared.
template <class T>
Handle<T> Clone(const T& original) {
  return static_cast<T&>(CloneAsset(original));
}

}  // namespace quorvel

#pragma once

#include "engine/scene/instantiate.h"

namespace quorvel {

/// A copy at the end of a list, whose layout then places it.
template <SceneThing T>
Handle<T> AddListItem(const T& original, Transform& list) {
  const Handle<T> item = Instantiate(original, list);
  item->transform().SetLocalScale(kOne);
  item->transform().SetLocalPosition({});
  return item;
}

}  // namespace quorvel

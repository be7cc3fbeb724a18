#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"

namespace quorvel {

/// The enabled components of one type, in the order in which they were enabled. They may come and go during `ForEach`.
template <class T>
class RunningList {
public:
  void Add(T& component) { items_.push_back(&component); }
  void Remove(T& component) { std::replace(items_.begin(), items_.end(), &component, static_cast<T*>(nullptr)); }

  /// Logs the errors that they raise.
  template <class Call>
  void ForEach(const Call& call) {
    size_t done = 0;
    // The second round poses what the first has switched on, which would otherwise be drawn unposed for a frame.
    for (int round = 0; round < 2; ++round) {
      for (const size_t count = items_.size(); done < count; ++done) {
        if (T* item = items_[done]) Guarded(*item, [&] { call(*item); });
      }
    }
    std::erase(items_, nullptr);
  }

private:
  std::vector<T*> items_;
};

}  // namespace quorvel

#pragma once

#include <any>
#include <memory>
#include <vector>

namespace quorvel {

/// The extra values that a trigger source hands to what it sets off. Cheap to copy, and free when there are none.
class Parameters {
public:
  Parameters() = default;

  /// For the callers that have none, so that they need not build an empty one at each call.
  static const Parameters kNone;

  template <class... Values>
  static Parameters Of(Values... values) {
    Parameters parameters;
    parameters.values_ = std::make_shared<const std::vector<std::any>>(std::vector<std::any>{std::move(values)...});
    return parameters;
  }

  size_t Count() const { return values_ ? values_->size() : 0; }

  /// Null when there is no such value, or it is not a `T`.
  template <class T>
  const T* Get(size_t index) const {
    return index < Count() ? std::any_cast<T>(&(*values_)[index]) : nullptr;
  }

private:
  std::shared_ptr<const std::vector<std::any>> values_;
};

inline constinit const Parameters Parameters::kNone;

}  // namespace quorvel

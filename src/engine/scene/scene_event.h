#pragma once

#include "engine/scene/codings.h"
#include "engine/scene/event.h"

namespace quorvel {

/// The calls that content has hung on an event: `[{"target": "#id", "call": "Type.Operation", "argument": ...}]`.
/// A call may also name a field, which it sets. Without an `argument` it is given the event's own.
class SceneCalls {
public:
  /// `carried` is the codec of the event's argument, or null.
  void Read(const Json& json, Reader& reader, const Codec* carried);
  Json Write(Dialect dialect) const;
  void Visit(HandleVisitor visitor);

  bool IsEmpty() const { return calls_.empty(); }
  void Invoke(const void* carried) const;

private:
  struct Call {
    ObjectHandle target;
    const TypeInfo* type = nullptr;
    std::string_view member;
    const Codec* parameter = nullptr;
    std::shared_ptr<void> argument;  // Shared between copies until its handles are changed.

    void Read(const Json& json, Reader& reader, const Codec* carried);
    void Invoke(const void* carried) const;
  };
  std::vector<Call> calls_;
};

/// An event that is a field: content's calls run first, then the listeners.
template <class... Args>
class SceneEvent : public Event<Args...> {
public:
  void Raise(Args... args) const {
    const void* carried = nullptr;
    ((carried = &args), ...);
    if (!calls.IsEmpty()) calls.Invoke(carried);
    Event<Args...>::Raise(args...);
  }

  SceneCalls calls;
};

template <class... Args>
struct Coding<SceneEvent<Args...>> {
  using Value = SceneEvent<Args...>;

  static void Read(Value& event, const Json& json, Reader& reader) {
    const Codec* carried = nullptr;
    if constexpr (sizeof...(Args) == 1 && (Codable<std::decay_t<Args>> && ...)) {
      carried = (&kCodec<std::decay_t<Args>>, ...);
    }
    event.calls.Read(json, reader, carried);
  }
  static Json Write(const Value& event, Dialect dialect) { return event.calls.Write(dialect); }
  static void Visit(Value& event, HandleVisitor visitor) { event.calls.Visit(visitor); }
  static std::string Name() { return "scene event"; }
};

}  // namespace quorvel

/*
 * Turns event names into map keys and creates the event on first use, whether by a raise or a
 * subscription.
 */
#include "core/services/event_dispatch_manager.h"

#include "engine/base/utf8.h"

namespace quorvel {

EventDispatchManager::Dispatcher& EventDispatchManager::RequireInit(std::string_view name) {
  std::string key = ToLower(Trim(name));
  std::replace(key.begin(), key.end(), ' ', '-');
  const auto [entry, isNew] = events_.try_emplace(std::move(key));
  if (isNew) names_.push_back(entry->first);
  // Map nodes stay put, so listeners may bring in new names while this event is being raised.
  return entry->second;
}

QUORVEL_REGISTER(EventDispatchManager);

}  // namespace quorvel

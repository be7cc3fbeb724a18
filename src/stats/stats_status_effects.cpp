/*
 * Adds, ends, counts and ticks the status effects on one object, with one stack per effect, found
 * by its unique ID. Adding creates the stack on first use, and nothing here takes it out again, so
 * an effect that has ended leaves an empty stack and the queries go by its count. The stacks run
 * action lists that may call back into these methods, so callers hold a shared pointer of their
 * own while a stack works.
 */
#include "stats/stats.h"
#include "stats/status_effect_stack.h"

namespace quorvel {

Stats::Stack Stats::FindStack(std::string_view uniqueID) const {
  for (const Stack& stack : stacks_) {
    if (stack->asset->uniqueID == uniqueID) return stack;
  }
  return nullptr;
}

Stats::Stack Stats::RequireStack(Handle<StatusEffectAsset> effect) {
  RequireInit();
  const Stack found = FindStack(effect->uniqueID);
  return found ? found : stacks_.emplace_back(std::make_shared<StatusEffectStack>(effect, gameObject()));
}

void Stats::Inform(const StatusEffectStack& stack, Operation operation) const {
  onChangeStef.Raise({stack.Effect().uniqueName, operation});
}

void Stats::AddStatusEffect(Handle<StatusEffectAsset> effect, bool informCallbacks) {
  if (!effect) return;
  const Stack stack = RequireStack(effect);
  // Ends the oldest instance to make room: with a maxStack of 3 and three present, the count goes
  // to 2 and the push brings it back to 3.
  if (stack->Count() >= stack->Effect().maxStack) RemoveStatusEffect(effect);
  stack->Push();
  stack->RunStartLists();
  if (informCallbacks) Inform(*stack, Operation::Add);
}

void Stats::RemoveStatusEffect(Handle<StatusEffectAsset> effect, bool informCallbacks) {
  const Stack stack = effect ? FindStack(effect->uniqueID) : nullptr;
  if (stack && stack->EndOldest() && informCallbacks) Inform(*stack, Operation::Remove);
}

void Stats::RemoveStatusEffect(StatusEffect::Type type, bool informCallbacks) {
  // Works on a copy, as an end list may add an effect and so grow stacks_ in the middle of the
  // loop.
  std::vector<Stack> chosen = stacks_;
  std::erase_if(chosen, [&](const Stack& stack) { return stack->Effect().type != type; });
  for (const Stack& stack : chosen) stack->EndAll();
  if (!informCallbacks) return;
  for (const Stack& stack : chosen) Inform(*stack, Operation::Remove);
}

bool Stats::HasStatusEffect(Handle<StatusEffectAsset> effect, int amount) const {
  const Stack stack = effect ? FindStack(effect->uniqueID) : nullptr;
  return stack && stack->Count() >= amount;
}

std::vector<Handle<StatusEffectAsset>> Stats::GetStatusEffects(std::optional<StatusEffect::Type> type) const {
  std::vector<Handle<StatusEffectAsset>> effects;
  for (const Stack& stack : stacks_) {
    if (stack->Count() > 0 && (!type || stack->Effect().type == *type)) effects.push_back(stack->asset);
  }
  return effects;
}

int Stats::GetStatusEffectStack(std::string_view uniqueID) const {
  const Stack stack = FindStack(uniqueID);
  return stack ? stack->Count() : 0;
}

void Stats::Update() {
  // Goes by index and copies the pointer, as a list run by Tick may make stacks_ reallocate.
  for (size_t i = 0; i < stacks_.size(); ++i) Stack(stacks_[i])->Tick();
  for (size_t i = 0; i < stacks_.size(); ++i) {
    // One event per stack, however many of its instances expired in this frame.
    if (const Stack stack = stacks_[i]; stack->RemoveExpired()) Inform(*stack, Operation::Remove);
  }
}

}  // namespace quorvel

/*
 * Keeps an ordered list of variables along with an iterator that reading moves. Access by position
 * is turned into an index first, and additions and removals then go through one Push and one
 * Remove, which raise the list events after the change. The elements are built from the
 * definitions on first use and once more at Start. Loading a record replaces them through the same
 * Push and Remove, so listeners hear of it.
 */
#include "core/variables/list_variables.h"

#include "core/variables/variables_manager.h"
#include "engine/math/random.h"

namespace quorvel {

void ListVariables::Describe(TypeBuilder<ListVariables>& builder) {
  builder.Field("save", &ListVariables::save)
      .Field("type", &ListVariables::type)
      .Field("iterator", &ListVariables::iterator)
      .Reading("count", &ListVariables::Count)
      .Operation("SetInterator", &ListVariables::SetInterator)
      .Operation("NextIterator", &ListVariables::NextIterator)
      .Operation("PrevIterator", &ListVariables::PrevIterator);
}
QUORVEL_REGISTER(ListVariables);

std::span<const Variable> ListVariables::Elements() {
  // Count comes through here too, so the list can be used before its Start.
  Initialize();
  return variables_;
}

int ListVariables::IndexOf(Position position, int index) {
  switch (position) {
    case Position::Index: return index;
    case Position::First: return 0;
    case Position::Last: return Count() - 1;
    // The arithmetic is done in double, so an iterator at the limit of int does not overflow. From
    // iterator 0 this gives -1, which Remove ignores and Push clamps to 0.
    case Position::Previous: return TruncateToInt(iterator - 1.0);
    case Position::Current: return iterator;
    case Position::Next: return TruncateToInt(iterator + 1.0);
    // The upper bound is not drawn: three elements give 0, 1 or 2.
    case Position::Random: return Random().Range(0, Count());
  }
  return -1;
}

Variable* ListVariables::Get(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  iterator = index;
  return &variables_[index];
}

Variable* ListVariables::Get(Position position, int index) {
  // Previous and Next step the iterator instead of using IndexOf, which does not wrap. On three
  // elements with the iterator at 2, Next reads element 0, where IndexOf would give 3.
  if (position != Position::Previous && position != Position::Next) return Get(IndexOf(position, index));
  position == Position::Next ? NextIterator() : PrevIterator();
  return Get(iterator);
}

void ListVariables::Push(const AnyValue& value, int index) {
  Variable element;
  element.name = NewGuid(false);
  element.save = save;
  element.type = type;
  // An author knows the list by its object, and the element's name was made up just now.
  if (!element.TryUpdate(value)) {
    return LogWarning("The {} list \"{}\" cannot hold {}", DisplayName(type), gameObject().name, value.ToString());
  }
  // Clamped before the event is raised, so listeners get the real place: index 9 on three elements
  // becomes 3.
  index = Clamp(index, 0, Count());
  variables_.insert(variables_.begin() + index, std::move(element));
  VariablesManager::Events().OnListAdd(gameObject(), index, value);
}

void ListVariables::Push(const AnyValue& value, Position position, int index) {
  // IndexOf gives the last element's own index for Last, and inserting there would put the value
  // before it.
  Push(value, position == Position::Last ? Count() : IndexOf(position, index));
}

void ListVariables::Remove(int index) {
  if (index < 0 || index >= Count()) return;
  // Copied first, because erasing destroys the element and the event still needs its value.
  const AnyValue previous = variables_[index].Get();
  variables_.erase(variables_.begin() + index);
  VariablesManager::Events().OnListRemove(gameObject(), index, previous);
}

void ListVariables::Remove(Position position, int index) { Remove(IndexOf(position, index)); }

void ListVariables::SetInterator(int value) { iterator = Clamp(value, 0, Count() - 1); }

// An iterator left past the end by removals also returns to 0.
void ListVariables::NextIterator() { iterator = iterator >= Count() - 1 ? 0 : iterator + 1; }

void ListVariables::PrevIterator() { iterator = iterator <= 0 ? Count() - 1 : iterator - 1; }

void ListVariables::Build() {
  variables_.clear();
  for (const Handle<MBVariable>& definition : references) {
    if (definition) variables_.push_back(definition->variable);
  }
}

void ListVariables::Start() {
  // Forced, so elements pushed before Start are dropped. It must precede the registration, which
  // may load a record that a rebuild would wipe out.
  Initialize(true);
  RegisterForSaving();
}

VariablesContainer ListVariables::GetSaveData() {
  VariablesContainer record;
  for (const Variable& element : Elements()) {
    // A record holds each as it is, tags too.
    if (element.CanSave()) record.variables.emplace_back(element).tags = element.tags;
  }
  return record;
}

void ListVariables::OnLoad(const VariablesContainer& record) {
  if (!save) return;
  // Counted, since a listener that refills the list would keep it from ever being empty.
  for (int left = Count(); left > 0; --left) Remove(0);
  int index = 0;
  // Inserting at 0, 1, 2 and so on keeps the record's order and puts it ahead of whatever
  // listeners added meanwhile.
  for (const Variable& saved : record.variables) Push(saved.Get(), index++);
}

}  // namespace quorvel

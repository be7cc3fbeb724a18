#pragma once

#include "core/variables/local_variables.h"

namespace quorvel {

/// An ordered list of values of one kind, with an iterator. It has no named variables.
class ListVariables final : public LocalVariables {
public:
  /// Where an operation acts. `Previous` and `Next` wrap around when reading, and only then.
  enum class Position { Index, First, Last, Previous, Current, Next, Random };

  bool save = true;
  DataType type = DataType::GameObject;
  int iterator = 0;  ///< Insertions and removals leave it alone, so it may point past the end.

  static void Describe(TypeBuilder<ListVariables>& builder);

  /// For looking without moving the iterator. Any change of the list ends the span.
  std::span<const Variable> Elements();
  int Count() { return static_cast<int>(Elements().size()); }

  /// Moves the iterator to the element. Null outside the list; good until the list changes.
  Variable* Get(int index);
  Variable* Get(Position position, int index = 0);

  /// Inserts before the element at that place, or appends past the end and for `Last`.
  void Push(const AnyValue& value, int index);
  void Push(const AnyValue& value, Position position = Position::Last, int index = 0);

  void Remove(int index);
  void Remove(Position position, int index = 0);

  void SetInterator(int value);
  void NextIterator();
  void PrevIterator();

  void Start() override;
  bool IsSaved() const override { return save; }
  std::string GetUniqueName() override { return "variables:list:" + GetID(); }
  VariablesContainer GetSaveData() override;
  void OnLoad(const VariablesContainer& record) override;

private:
  void Build() override;
  int IndexOf(Position position, int index);

  std::vector<Variable> variables_;
};

}  // namespace quorvel

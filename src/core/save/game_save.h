#pragma once

#include <memory>

#include "engine/scene/describe.h"

namespace quorvel {

/// A snapshot of a saveable's state, of whatever record type; empty for nothing to save. Copies share it.
class SaveRecord {
public:
  SaveRecord() = default;

  template <Codable Record>
  explicit SaveRecord(Record record) : type_(&kCodec<Record>), record_(std::make_shared<Record>(std::move(record))) {}

  /// Throws `Error` for a text that is not a record of that type.
  static SaveRecord Parse(const Codec& type, std::string_view text);
  std::string ToText() const;

  explicit operator bool() const { return type_ != nullptr; }

  /// Null for a record of another type.
  template <class Record>
  const Record* As() const {
    return type_ == &kCodec<Record> ? static_cast<const Record*>(record_.get()) : nullptr;
  }

private:
  const Codec* type_ = nullptr;
  std::shared_ptr<void> record_;
};

/// A component with state in saved games, as the save manager sees it. Derive from `Saveable` or `SaveableService`.
class IGameSave {
public:
  static constexpr int kPriority = 50;

  /// The key of its record: unique among the saveables alive at once.
  virtual std::string GetUniqueName() = 0;
  /// Goes back to what the scene or the definitions give. A load calls this first, and `OnLoad` only with a record.
  virtual void ResetData() = 0;

  virtual const Codec& GetSaveDataType() const = 0;
  virtual SaveRecord TakeRecord() = 0;
  virtual void GiveRecord(const SaveRecord& record) = 0;

protected:
  ~IGameSave() = default;

  /// Joins the saved games; only the first call counts. Unless `limitOnLoad` is set, a record that is waiting under
  /// its name arrives in `OnLoad` inside this call.
  void Register(bool limitOnLoad);
  /// Leaves its record with the save manager, if it has registered: one that never did has nothing newer to say.
  void HandOver();

private:
  bool registered_ = false;
};

/// The save contract in terms of a record: a struct with a `Describe` function.
template <class Record>
class GameSave : public IGameSave {
public:
  virtual Record GetSaveData() = 0;
  virtual void OnLoad(const Record& record) = 0;

  /// Override it where a field switches saving off: the saveable then neither registers nor gives a record.
  virtual bool IsSaved() const { return true; }

  const Codec& GetSaveDataType() const final { return kCodec<Record>; }
  SaveRecord TakeRecord() final { return IsSaved() ? SaveRecord(GetSaveData()) : SaveRecord(); }
  void GiveRecord(const SaveRecord& record) final {
    if (const Record* own = record.As<Record>()) OnLoad(*own);
  }

protected:
  ~GameSave() = default;

  /// See `Register`.
  void RegisterForSaving(bool limitOnLoad = false) {
    if (IsSaved()) Register(limitOnLoad);
  }
};

}  // namespace quorvel

/*
 * Gives providers number access and batched changes on top of their text functions, and defines
 * the default provider, which works on `ProgressStore`. The base class stores numbers as text and
 * undoes a failed batch by writing the old values back. The default provider replaces both: it
 * uses the store's own number functions, and its batches rest on `Flush` and `Commit`.
 */
#include "core/save/data_provider.h"

#include "engine/base/format.h"
#include "engine/storage/key_value_store.h"

namespace quorvel {

void IDataProvider::Describe(TypeBuilder<IDataProvider>& type) {
  type.Field("title", &IDataProvider::title).Field("description", &IDataProvider::description);
}
QUORVEL_REGISTER(IDataProvider);

// A stored text that does not parse as a number gives `defaultValue` rather than an error.
float IDataProvider::GetFloat(std::string_view key, float defaultValue) {
  return ParseFloat(GetString(key, "")).value_or(defaultValue);
}

int IDataProvider::GetInt(std::string_view key, int defaultValue) {
  return ParseInt(GetString(key, "")).value_or(defaultValue);
}

void IDataProvider::SetFloat(std::string_view key, float value) { SetString(key, ToText(value)); }

void IDataProvider::SetInt(std::string_view key, int value) { SetString(key, ToText(value)); }

void IDataProvider::ApplyOne(Change change) {
  change.text ? SetString(change.key, std::move(*change.text)) : DeleteKey(change.key);
}

void IDataProvider::Apply(std::vector<Change> changes, const std::function<void()>& alongside) {
  std::vector<Change> undo;
  try {
    for (Change& change : changes) {
      // For a key that does not exist yet, `before.text` stays unset, so undoing the change
      // deletes the key instead of leaving an empty text behind.
      Change before{change.key};
      if (HasKey(change.key)) before.text = GetString(change.key, "");
      ApplyOne(std::move(change));
      // Noted only once the change has gone through, so a change that throws is not itself undone.
      undo.push_back(std::move(before));
    }
  } catch (const std::exception&) {
    // Newest first, which matters when a key occurs twice in the batch: if it went from a to b to
    // c, it returns to b and then to a.
    for (; !undo.empty(); undo.pop_back()) Guarded(*this, [&] { ApplyOne(std::move(undo.back())); });
    throw;
  }
  // Reached only when all the changes have gone through.
  if (alongside) alongside();
}

/// Keeps saved games in the store of the player's progress.
class DataProviderDefault final : public IDataProvider {
public:
  std::string GetString(std::string_view key, std::string_view defaultValue) override {
    return ProgressStore().GetString(key, defaultValue);
  }
  void SetString(std::string_view key, std::string value) override { ProgressStore().SetString(key, std::move(value)); }
  void DeleteAll() override { ProgressStore().DeleteAll(); }
  void DeleteKey(std::string_view key) override { ProgressStore().DeleteKey(key); }
  bool HasKey(std::string_view key) override { return ProgressStore().HasKey(key); }

  // These four bypass the text form of the base class.
  float GetFloat(std::string_view key, float defaultValue) override {
    return ProgressStore().GetFloat(key, defaultValue);
  }
  int GetInt(std::string_view key, int defaultValue) override { return ProgressStore().GetInt(key, defaultValue); }
  void SetFloat(std::string_view key, float value) override { ProgressStore().SetFloat(key, value); }
  void SetInt(std::string_view key, int value) override { ProgressStore().SetInt(key, value); }

  void Apply(std::vector<Change> changes, const std::function<void()>& alongside) override {
    ProgressStore().Flush();  // So that a failure takes back no one else's writes.
    for (Change& change : changes) ApplyOne(std::move(change));
    // Writes to the same store before the commit, so that one commit covers these writes and the
    // changes above.
    if (alongside) alongside();
    if (!ProgressStore().Commit()) throw Error("the store of progress cannot be written");
  }
};
QUORVEL_REGISTER(DataProviderDefault);

}  // namespace quorvel

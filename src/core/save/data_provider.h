#pragma once

#include <functional>

#include "engine/scene/asset.h"

namespace quorvel {

/// The key-value store behind saved games. A write that fails throws `Error`.
class IDataProvider : public Asset {
public:
  std::string title;
  std::string description;

  static void Describe(TypeBuilder<IDataProvider>& type);

  virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
  virtual void SetString(std::string_view key, std::string value) = 0;
  virtual void DeleteAll() = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual bool HasKey(std::string_view key) = 0;

  // Numbers are kept as text unless the provider knows better.
  virtual float GetFloat(std::string_view key, float defaultValue);
  virtual int GetInt(std::string_view key, int defaultValue);
  virtual void SetFloat(std::string_view key, float value);
  virtual void SetInt(std::string_view key, int value);

  /// A key and its new text; without one the key is deleted.
  struct Change {
    std::string key;
    std::optional<std::string> text;
  };

  /// Makes all of the changes, or none and throws. By default it makes them one by one, and takes them back on failure.
  /// `alongside` writes to the progress store what belongs with them: a provider that keeps its texts there stores
  /// both together or neither; any other runs it once its own changes are made.
  virtual void Apply(std::vector<Change> changes, const std::function<void()>& alongside = {});

protected:
  IDataProvider() = default;

  void ApplyOne(Change change);
};

}  // namespace quorvel

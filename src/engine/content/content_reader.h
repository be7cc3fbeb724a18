#pragma once

#include "engine/content/load_batch.h"

namespace quorvel {

/// Reads one JSON content file: a scene, a template or a data asset. Private to `content/`.
class ContentReader final : public Reader {
public:
  ContentReader(LoadBatch& batch, ResourceFile& file) : Reader(Dialect::Content), batch_(batch), file_(file) {}

  void ReadFile(const Json& json);
  ObjectHandle ReadReference(const Json& json, Kind& kind) override;

private:
  /// Without a parent the object is a template of its own.
  GameObject& ReadObject(const Json& json, GameObject* parent, std::string_view defaultName);
  GameObject& CopyTemplate(const Json& path);
  void ReadObjectFields(GameObject& object, const Json& json);
  void ReadChildren(GameObject& parent, const Json& json);
  void ReadOverrides(GameObject& object, const Json& json);
  void ReadComponents(GameObject& object, const Json& json);
  void ReadComponent(Component& component, const Json& json);
  Asset& ReadAsset(const TypeInfo& type, const Json& json);

  const TypeInfo& ReadType(const Json& json, const Kind& expected);
  /// Empty when `json` gives none.
  std::string ReadNewId(const Json& json, std::string_view key);

  LoadBatch& batch_;
  ResourceFile& file_;
  GameObject* host_ = nullptr;  // Where a component written in place goes; null inside an asset.
  int copiedObjects_ = 0;
};

}  // namespace quorvel

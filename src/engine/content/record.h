#pragma once

#include "engine/scene/describe.h"

namespace quorvel {

/// Reads JSON that lies in no content file: a save record, a value in a script. A reference is a resource path.
class ValueReader final : public Reader {
public:
  using Reader::Reader;
  ObjectHandle ReadReference(const Json& json, Kind& kind) override;
};

/// Compact JSON with the described fields in their order. Every float reads back exactly.
template <class T>
std::string ToRecordText(const T& record) {
  return ToJson(record, Dialect::Record).Dump();
}

/// Throws `Error`, with the place, when the text is not JSON or a value is of the wrong kind.
void ReadRecordText(std::string_view text, const Codec& codec, void* record);

/// Fields that the text lacks keep their defaults; fields that `T` lacks are ignored.
template <class T>
T FromRecordText(std::string_view text) {
  T record{};
  ReadRecordText(text, kCodec<T>, &record);
  return record;
}

}  // namespace quorvel

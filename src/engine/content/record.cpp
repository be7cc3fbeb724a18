/*
 * Reads a record from JSON text with a codec, loading each resource it refers to on the way.
 */
#include "engine/content/record.h"

#include "engine/content/resources.h"

namespace quorvel {

ObjectHandle ValueReader::ReadReference(const Json& json, Kind& kind) {
  return ObjectHandle(json.IsNull() ? nullptr : Resources::Load(json.AsString(), kind));
}

void ReadRecordText(std::string_view text, const Codec& codec, void* record) {
  // Declared outside the try, so that the handler can ask it for the place.
  ValueReader reader(Dialect::Record);
  try {
    codec.read(record, Json::Parse(text), reader);
  } catch (const Error& error) {
    if (reader.Place().empty()) throw;
    throw Error("{}: {}", reader.Place(), error.what());
  }
}

}  // namespace quorvel

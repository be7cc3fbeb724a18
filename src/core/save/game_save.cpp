/*
 * Converts type-erased records to and from text, and connects saveables to `SaveLoadManager`.
 */
#include "core/save/game_save.h"

#include "core/save/save_load_manager.h"
#include "engine/content/record.h"
#include "engine/scene/frame.h"

namespace quorvel {

SaveRecord SaveRecord::Parse(const Codec& type, std::string_view text) {
  SaveRecord parsed;
  parsed.type_ = &type;
  // A `shared_ptr<void>` cannot know how to delete the record, so the codec supplies the deleter.
  parsed.record_ = std::shared_ptr<void>(type.create(), type.destroy);
  ReadRecordText(text, type, parsed.record_.get());
  return parsed;
}

std::string SaveRecord::ToText() const { return type_->write(record_.get(), Dialect::Record).Dump(); }

void IGameSave::Register(bool limitOnLoad) {
  // The flag is set before the manager is called, so a nested call returns at once.
  if (Run::IsQuitting() || std::exchange(registered_, true)) return;
  SaveLoadManager::Instance()->Initialize(*this, kPriority, limitOnLoad);
}

void IGameSave::HandOver() {
  if (registered_ && !Run::IsQuitting()) SaveLoadManager::Instance()->OnDestroyIGameSave(*this);
}

}  // namespace quorvel

// Stored records as a load hands them to the saveables of both levels, and as the next save writes them again.
//
// An input is the unique name of a saveable, a line break and the text stored for it. A name that no saveable has
// picks one by its hash. With QUORVEL_FUZZ_SEEDS set to a folder, the first input writes the level's own records
// there, an input each.

#include <cstdlib>
#include <fstream>
#include <functional>

#include "core/save/profile_data.h"
#include "core/save/save_load_manager.h"
#include "engine/content/record.h"
#include "engine/storage/key_value_store.h"
#include "fuzz/fuzz_target.h"

namespace quorvel {
namespace {

constexpr int kProfile = 1;

std::vector<std::string> SavedNames(TestGame& game) {
  if (!game.OpenScene("Outpost") || !Scenes::Load("Highlands", LoadSceneMode::Additive)) {
    throw Error("the levels cannot be opened");
  }
  game.Step(5);
  SaveLoadManager::Instance()->Save(kProfile);
  game.Step();
  std::vector<std::string> names;
  const std::string prefix = SaveLoadManager::GetKeyName(kProfile, "");
  for (const std::string& key : FromRecordText<KeysData>(SettingsStore().GetString(KeysData::GetKey(kProfile))).keys) {
    names.push_back(key.substr(prefix.size()));
  }
  if (const char* folder = std::getenv("QUORVEL_FUZZ_SEEDS")) {
    for (const std::string& name : names) {
      std::ofstream(fmt::format("{}/{}", folder, std::hash<std::string>()(name)))
          << name << '\n'
          << SettingsStore().GetString(prefix + name);
    }
  }
  return names;
}

}  // namespace

void FuzzOne(TestGame& game, std::string_view bytes) {
  static const std::vector<std::string> names = SavedNames(game);
  const size_t lineBreak = std::min(bytes.find('\n'), bytes.size());
  std::string name(bytes.substr(0, lineBreak));
  if (std::find(names.begin(), names.end(), name) == names.end()) {
    name = names[std::hash<std::string>()(name) % names.size()];
  }
  const std::string key = SaveLoadManager::GetKeyName(kProfile, name);
  const std::string kept = SettingsStore().GetString(key);
  SettingsStore().SetString(key, std::string(bytes.substr(std::min(lineBreak + 1, bytes.size()))));

  SaveLoadManager& saves = *SaveLoadManager::Instance();
  saves.LoadIntoOpenScenes(kProfile);
  game.Step(2);
  saves.Save(kProfile + 1);
  game.Step();
  SettingsStore().SetString(key, kept);
}

}  // namespace quorvel

/*
 * Fills the flat list of quests from the authored tree when the database loads, and picks the
 * prefabs for the journal and the HUD.
 */
#include "quests/database_quests.h"

#include "engine/content/resources.h"

namespace quorvel {

QUORVEL_REGISTER(Quests);

void DatabaseQuests::Settings::Describe(TypeBuilder<Settings>& type) {
  type.Field("journalSkin", &Settings::journalSkin);
  type.Field("questsHUDSkin", &Settings::questsHUDSkin);
}

void DatabaseQuests::Describe(TypeBuilder<DatabaseQuests>& type) {
  type.Field("quests", &DatabaseQuests::quests);
  type.Field("list", &DatabaseQuests::list);
  type.Field("settings", &DatabaseQuests::settings);
}
QUORVEL_REGISTER(DatabaseQuests);

void DatabaseQuests::OnLoaded(const LoadInfo&) {
  // A list that already has entries is kept as it is, with nothing added from the tree.
  if (list.empty() && quests) ListChildren(*quests);
}

// Lists each child before its own children: a quest A with tasks A1 and A2, followed by a quest B,
// gives A, A1, A2, B.
void DatabaseQuests::ListChildren(const IQuest& parent) {
  for (const Handle<IQuest>& child : parent.children) {
    // Skipping what is already listed keeps entries unique and also ends the recursion if the tree
    // loops back.
    if (!child || std::find(list.begin(), list.end(), child) != list.end()) continue;
    list.push_back(child);
    ListChildren(*child);
  }
}

Handle<GameObject> DatabaseQuests::GetJournalPrefab() const {
  return settings.journalSkin ? settings.journalSkin : Resources::Load<GameObject>("Quorvel/QuestsJournal");
}

Handle<GameObject> DatabaseQuests::GetQuestsHUDPrefab() const {
  return settings.questsHUDSkin ? settings.questsHUDSkin : Resources::Load<GameObject>("Quorvel/QuestsHUD");
}

}  // namespace quorvel

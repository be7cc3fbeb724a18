/*
 * Opens and closes the two quest windows. Each is made from its database prefab when it is first
 * opened, and QuestsManager keeps a handle to reuse it afterwards. The window component holds the
 * open flag, the pause and the closing routine. Closing drops the flag and the pause at once,
 * while the object itself stays active until its fade is over.
 */
#include "core/services/module_window.h"
#include "engine/animation/animator.h"
#include "engine/scene/instantiate.h"
#include "quests/database_quests.h"
#include "quests/quests_manager.h"

namespace quorvel {

/// The state of the journal or of the heads-up display. It lives on that window, and so ends with it.
class QuestWindow final : public Component {
public:
  bool isOpen = false;

  static void Describe(TypeBuilder<QuestWindow>& type) { type.Reading("isOpen", &QuestWindow::isOpen); }

  /// Empty without a template.
  static Handle<QuestWindow> Create(Handle<GameObject> prefab) {
    // The prefab need not carry this component, since it is added when absent.
    return prefab ? Instantiate(*prefab, kZero, kIdentity)->GetOrAddComponent<QuestWindow>() : nullptr;
  }

  void Open(bool pauseTime) {
    // A fade still running from an earlier Close would otherwise deactivate the window after it
    // has been reopened.
    closing_.Stop();
    isOpen = true;
    if (pauseTime) pause_.Take(QuestsManager::TIME_LAYER);
    gameObject().SetActive(true);
    if (const auto animator = GetComponent<Animator>()) animator->SetBool(ANIM_OPEN_STATE, true);
  }

  void Close() {
    closing_.Stop();
    isOpen = false;
    pause_.Release();
    // A window that is already inactive has nothing to fade, so no routine is started for it.
    if (gameObject().ActiveSelf()) closing_ = StartRoutine(FadeOut());
  }

  // A window destroyed while open gets no Close, so its hold on time has to end here.
  void OnDestroy() override { pause_.Release(); }

private:
  static constexpr ParameterId ANIM_OPEN_STATE{"Open"};
  static constexpr float kClosingSeconds = 0.5f;

  Routine FadeOut() {
    if (const auto animator = GetComponent<Animator>()) {
      animator->SetBool(ANIM_OPEN_STATE, false);
      // Counted in real time, so the wait does not depend on the game's time scale. Without an
      // animator the window is hidden with no wait.
      co_yield RealSeconds(kClosingSeconds);
    }
    gameObject().SetActive(false);
  }

  PauseHold pause_;
  RoutineHandle closing_;
};
QUORVEL_REGISTER(QuestWindow);

bool QuestsManager::IsJournalOpen() const { return journalInstance_ && journalInstance_->isOpen; }

void QuestsManager::OpenJournal() {
  if (!journalInstance_) journalInstance_ = QuestWindow::Create(DatabaseQuests::Load().GetJournalPrefab());
  if (journalInstance_) journalInstance_->Open(/*pauseTime=*/true);
}

void QuestsManager::CloseJournal() {
  if (journalInstance_) journalInstance_->Close();
}

bool QuestsManager::IsQuestsHUDOpen() const { return questsHUDInstance_ && questsHUDInstance_->isOpen; }

void QuestsManager::OpenQuestsHUD() {
  if (!questsHUDInstance_) questsHUDInstance_ = QuestWindow::Create(DatabaseQuests::Load().GetQuestsHUDPrefab());
  if (questsHUDInstance_) questsHUDInstance_->Open(/*pauseTime=*/false);
}

void QuestsManager::CloseQuestsHUD() {
  if (questsHUDInstance_) questsHUDInstance_->Close();
}

}  // namespace quorvel

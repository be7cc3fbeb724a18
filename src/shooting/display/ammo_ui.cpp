/*
 * Keeps text labels in step with one shooter's ammunition by listening to its events instead of
 * polling it. The shooter is looked up once, at `Start`; when there is none, nothing is listened
 * to and the labels keep their text. A change of ammunition sets the ID that the two count
 * handlers filter by, then refreshes the labels.
 */
#include "engine/ui/text.h"
#include "shooting/shooter/character_shooter.h"

namespace quorvel::shooter {

/// Shows a shooter's current ammunition in whichever labels it is given.
class AmmoUI final : public Component {
public:
  TargetGameObject character{GameObjectTarget::Player};
  std::string currentAmmoID;
  Handle<Text> ammoName;
  Handle<Text> ammoDescription;
  Handle<Text> ammoInClip;
  Handle<Text> ammoMaxClip;
  Handle<Text> ammoInStorage;

  static void Describe(TypeBuilder<AmmoUI>& type) {
    type.Field("character", &AmmoUI::character);
    type.Field("currentAmmoID", &AmmoUI::currentAmmoID);
    type.Field("ammoName", &AmmoUI::ammoName);
    type.Field("ammoDescription", &AmmoUI::ammoDescription);
    type.Field("ammoInClip", &AmmoUI::ammoInClip);
    type.Field("ammoMaxClip", &AmmoUI::ammoMaxClip);
    type.Field("ammoInStorage", &AmmoUI::ammoInStorage);
  }

  void Start() override {
    shooter = character.GetComponent<CharacterShooter>(gameObject());
    if (!shooter) return;
    shooter->ammoData.eventClip.Listen(*this, &AmmoUI::OnChangeInClip);
    shooter->ammoData.eventStorage.Listen(*this, &AmmoUI::OnChangeInStorage);
    shooter->eventChangeAmmo.Listen(*this, &AmmoUI::OnChangeAmmo);
    // Events tell only of later changes, so what is loaded now is shown by hand.
    OnChangeAmmo(shooter->currentAmmo);
  }

private:
  static void Show(Handle<Text> label, std::string text) {
    if (label) label->text = std::move(text);
  }

  void OnChangeInClip(const std::string& ammoID, int amount) {
    // Counts for other ammunition must not overwrite the label.
    if (ammoID == currentAmmoID) Show(ammoInClip, std::to_string(amount));
  }

  void OnChangeInStorage(const std::string& ammoID, int amount) {
    if (ammoID == currentAmmoID) Show(ammoInStorage, std::to_string(amount));
  }

  void OnChangeAmmo(Handle<Ammo> ammo) {
    // With no ammunition, the ID and the labels stay as they last were.
    if (!ammo) return;
    // Set first: the two calls at the end read it, and would otherwise show the previous
    // ammunition's counts.
    currentAmmoID = ammo->ammoID;
    Show(ammoMaxClip, std::to_string(ammo->clipSize));
    Show(ammoName, ammo->ammoName.GetText());
    Show(ammoDescription, ammo->ammoDesc.GetText());
    OnChangeInClip(currentAmmoID, shooter->GetAmmoInClip(currentAmmoID));
    OnChangeInStorage(currentAmmoID, shooter->GetAmmoInStorage(currentAmmoID));
  }

  Handle<CharacterShooter> shooter;
};
QUORVEL_REGISTER(AmmoUI);

}  // namespace quorvel::shooter

#pragma once

#include "engine/scene/transform.h"
#include "shooting/shooter/character_shooter.h"
#include "support/game_test.h"

namespace quorvel::shooter {

/// A turret at the origin whose muzzle, at (0, 1, 0), points along z.
class ShootingTest : public GameTest {
protected:
  /// Writes the weapon "Gun". `ammoFields` and `weaponFields` begin with a comma.
  void WriteGun(const std::string& ammoFields = "", const std::string& weaponFields = kModel) {
    WriteFile("Barrel.json", R"({"components": [{"$type": "WeaponMuzzle"}]})");
    WriteFile("Shell.json", R"({"name": "Shell", "components": [{"$type": "Rigidbody", "useGravity": false},
                                {"$type": "PoolObject", "initCount": 1}]})");
    WriteFile("Mark.json", R"({"name": "Mark", "components": [{"$type": "PoolObject", "initCount": 1}]})");
    WriteFile("Round.json", R"({"$type": "Ammo", "ammoID": "round", "minSpread": 0, "prefabImpactEffect": "Mark")" +
                                ammoFields + "}");
    WriteFile("Gun.json", R"({"$type": "Quorvel.Shooter.Weapon", "defaultAmmo": "Round")" + weaponFields + "}");
  }

  /// Loads the turret and `others`, which begin with a comma, and aims it along its barrel with a full clip.
  void LoadTurret(const std::string& others = "") {
    LoadScene(kTurret + others);
    Step();
    Arm();
  }

  void Arm() {
    Shooter().SetAmmoToClip("round", 10);
    Draw("Gun");
    Shooter().StartAiming(std::make_shared<AimingMuzzleForward>(Shooter()));
  }

  void Draw(std::string_view weapon) {
    const Handle<Weapon> asset = weapon.empty() ? nullptr : Resources::Load<Weapon>(weapon);
    const RoutineHandle change = Shooter().StartRoutine(Shooter().ChangeWeapon(asset, nullptr));
    ASSERT_TRUE(StepUntil([&] { return !change.IsRunning(); }));
  }

  /// A box of one metre whose trigger logs its name when it is shot.
  static std::string Target(const std::string& name, const std::string& position, const std::string& filters = "") {
    return R"(, {"name": ")" + name + R"(", "position": )" + position + R"(, "components": [{"$type": "BoxCollider"},
      {"$type": "Trigger", "igniters": {"All": {"$type": "IgniterOnReceiveShot")" +
           filters + R"(}},
       "items": [{"actions": [{"$type": "ActionDebugMessage", "message": ")" +
           name + R"("}]}]}]})";
  }

  static CharacterShooter& Shooter() { return Find<CharacterShooter>("Turret"); }
  static Vector3 Mark() { return Find("Mark(Clone)").transform().Position(); }
  static bool Exists(std::string_view name) {
    try {
      return Find(name).ActiveInHierarchy();
    } catch (const Error&) {
      return false;
    }
  }

  static inline const std::string kModel = R"(, "prefab": "Barrel", "attachment": "Root", "prefabPosition": [0, 1, 0])";
  static inline const std::string kTurret = R"({"name": "Turret", "id": "turret", "components": [
    {"$type": "CharacterShooter"}, {"$type": "BoxCollider", "center": [0, 1, 1], "size": [0.2, 0.2, 0.2]}]})";
};

}  // namespace quorvel::shooter

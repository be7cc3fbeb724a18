/*
 * Keeps the player's points, shows them as text and offers the rewards and purchases as named
 * operations. Rewards and purchases both go through Show, which is where the number and its text
 * change together. The reward also publishes the new total as a global variable.
 */
#include "core/variables/variables_manager.h"
#include "engine/math/random.h"
#include "engine/ui/text.h"

namespace quorvel {
namespace {

/// The player's points. A purchase neither checks the balance nor updates "Player_Points": the list that calls it does.
class Points final : public Component {
public:
  Handle<Text> currencyText;
  int minPointsPerKill = 1;
  int maxPointsPerKill = 5;  ///< Never reached.
  int playerPoints = 0;

  static void Describe(TypeBuilder<Points>& type) {
    type.Field("currencyText", &Points::currencyText);
    type.Field("minPointsPerKill", &Points::minPointsPerKill);
    type.Field("maxPointsPerKill", &Points::maxPointsPerKill);
    type.Field("playerPoints", &Points::playerPoints);
    type.Operation("UpdateCurrency", &Points::UpdateCurrency);
    type.Operation("SniperBuy", &Points::Pay<200>);
    type.Operation("SniperAmmo", &Points::Pay<50>);
    type.Operation("RifleBuy", &Points::Pay<100>);
    type.Operation("RifleAmmo", &Points::Pay<30>);
    type.Operation("BazookaBuy", &Points::Pay<300>);
    type.Operation("BazookaAmmo", &Points::Pay<100>);
    type.Operation("BowBuy", &Points::Pay<40>);
    type.Operation("BowAmmo", &Points::Pay<10>);
    type.Operation("DoorBuy", &Points::Pay<100>);
  }

  // Starts from zero whatever value playerPoints was given beforehand.
  void Start() override { Show(0); }

  /// The reward for a kill.
  void UpdateCurrency() {
    // With the defaults this adds 1 to 4 points. Show has to come first, because the next line
    // publishes the playerPoints it stores.
    Show(playerPoints + Random().Range(minPointsPerKill, maxPointsPerKill));
    VariablesManager::SetGlobal("Player_Points", static_cast<float>(playerPoints));
  }

private:
  // The price is part of the type, so each purchase can be registered as an operation without
  // arguments. The result may be negative: 20 points less 50 leaves -30.
  template <int price>
  void Pay() {
    Show(playerPoints - price);
  }

  void Show(int points) {
    // Stored before the text is touched, so the points count even where there is no text to show
    // them.
    playerPoints = points;
    TryStep(*this, [&] { currencyText->text = std::to_string(points); });
  }
};
QUORVEL_REGISTER(Points);

}  // namespace
}  // namespace quorvel

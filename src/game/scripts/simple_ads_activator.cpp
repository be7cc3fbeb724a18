/*
 * Shows a full-screen advert on request, if an advert provider is plugged in.
 */
#include "engine/scene/component.h"
#include "game/services/adverts.h"

namespace quorvel {
namespace {

class SimpleAdsActivator final : public Component {
public:
  static void Describe(TypeBuilder<SimpleAdsActivator>& type) { type.Operation("ShowAd", &SimpleAdsActivator::ShowAd); }

  void ShowAd() {
    IAdvertProvider* provider = IAdvertProvider::current->get();
    if (!provider) return;
    provider->LoadInterstitial();
    // Asked straight after loading, without waiting: an advert that becomes ready later needs
    // another call to be shown.
    if (!provider->IsInterstitialReady()) return;
    provider->ShowInterstitial();
    LogInfo("ad loaded");
  }
};
QUORVEL_REGISTER(SimpleAdsActivator);

}  // namespace
}  // namespace quorvel

#include "engine/render/camera.h"
#include "engine/storage/key_value_store.h"

namespace quorvel {
namespace {

/// 1 is low, 2 medium and 3 high.
constexpr std::string_view kQualityKey = "quality";

}  // namespace

class PerformanceSetter final : public Component {
public:
  static void Describe(TypeBuilder<PerformanceSetter>& type) {
    type.Operation("QualityLow", &PerformanceSetter::Store<1>)
        .Operation("QualityMedium", &PerformanceSetter::Store<2>)
        .Operation("QualityHigh", &PerformanceSetter::Store<3>);
  }

  void Start() override { Store<2>(); }

private:
  template <int quality>
  void Store() {
    SettingsStore().SetInt(kQualityKey, quality);
  }
};
QUORVEL_REGISTER(PerformanceSetter);

/// Sets how far a camera sees by the stored quality.
class QualityView final : public Component {
public:
  Handle<Camera> camera;  ///< When none, the one beside it.

  static void Describe(TypeBuilder<QualityView>& type) { type.Field("camera", &QualityView::camera); }

  void Awake() override {
    constexpr float kDistances[] = {60, 100, 150};
    if (!camera) camera = GetComponent<Camera>();
    const int quality = SettingsStore().GetInt(kQualityKey);
    if (quality >= 1 && quality <= 3) TryStep(*this, [&] { camera->farClipPlane = kDistances[quality - 1]; });
  }
};
QUORVEL_REGISTER(QualityView);

}  // namespace quorvel

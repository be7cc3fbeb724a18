/*
 * Plays small visual effects on objects: a shrink, a random pick from a list, a looping dissolve
 * and a shake. The shrink and the dissolve advance a counter in Update, the shake runs as a
 * routine, and the pick acts at once. The components share no state with each other.
 */
#include "engine/animation/animation_curve.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"

namespace quorvel {
namespace {

/// Shrinks its object away when S is pressed.
class ScaleLerperToZero final : public Component {
public:
  static constexpr float kFrames = 120;

  bool scale = false;
  float scalingFramesLeft = 0;

  static void Describe(TypeBuilder<ScaleLerperToZero>& type) {
    type.Field("scale", &ScaleLerperToZero::scale);
    type.Field("scalingFramesLeft", &ScaleLerperToZero::scalingFramesLeft);
  }

  void OnEnable() override { scale = true; }

  // Counts updates, not seconds: a press of S grants 120, the current one included, and a further
  // press fills the count up again. Each update takes its share off the scale that is left, so at
  // a delta of 0.005 the share is 0.6, and a scale of 1 goes to 0.4 and then 0.16.
  void Update() override {
    if (!scale) return;
    if (Input::GetKeyDown(KeyCode::S)) scalingFramesLeft = kFrames;
    if (scalingFramesLeft <= 0) return;
    transform().SetLocalScale(Lerp(transform().LocalScale(), kZero, Time::Delta() * kFrames));
    --scalingFramesLeft;
  }
};
QUORVEL_REGISTER(ScaleLerperToZero);

class Vfx_Manager final : public Component {
public:
  std::vector<Handle<GameObject>> vfxs;
  int vfxNum = 0;  ///< How many of `vfxs` it picks from.
  int num = 0;     ///< The last pick.

  static void Describe(TypeBuilder<Vfx_Manager>& type) {
    type.Field("vfxs", &Vfx_Manager::vfxs);
    type.Field("vfxNum", &Vfx_Manager::vfxNum);
    type.Operation("RandomVfx", &Vfx_Manager::RandomVfx);
    type.Reading("num", &Vfx_Manager::num);
  }

  void RandomVfx() {
    // The upper bound is left out: a vfxNum of 3 picks 0, 1 or 2. It is set apart from the list
    // and may exceed it, hence the check before indexing.
    num = Random().Range(0, vfxNum);
    TryStep(*this, [&] {
      if (num < 0 || num >= std::ssize(vfxs)) throw Error("there is no effect {} among its {}", num, vfxs.size());
      vfxs[num]->SetActive(true);
    });
  }
};
QUORVEL_REGISTER(Vfx_Manager);

/// Dissolves its renderer along a curve, with a burst of particles, over and over.
class SpawnEffect final : public Component {
public:
  float spawnEffectTime = 2;  ///< Seconds for the whole curve.
  float pause = 1;
  AnimationCurve fadeIn;

  static void Describe(TypeBuilder<SpawnEffect>& type) {
    type.Field("spawnEffectTime", &SpawnEffect::spawnEffectTime);
    type.Field("pause", &SpawnEffect::pause);
    type.Field("fadeIn", &SpawnEffect::fadeIn);
  }

  void Start() override {
    renderer_ = GetComponent<Renderer>();
    particles_ = GetComponentInChildren<ParticleSystem>();
    if (!renderer_ || !particles_) {
      // Update uses both handles without a check, so it must not run when either is missing.
      SetEnabled(false);
      return LogError(*this, "SpawnEffect needs a renderer, and a particle system on or below its object");
    }
    particles_->Play();
  }

  void Update() override {
    // With the defaults the timer runs to about 3 seconds, 2 for the curve and 1 of pause. The
    // reset and the new burst share one update, so they start together.
    if (timer_ < spawnEffectTime + pause) {
      timer_ += Time::Delta();
    } else {
      timer_ = 0;
      particles_->Play();
    }
    renderer_->OwnMaterial().SetFloat("_cutoff", fadeIn.Evaluate(Progress(timer_, spawnEffectTime)));
  }

private:
  Handle<Renderer> renderer_;
  Handle<ParticleSystem> particles_;
  float timer_ = 0;
};
QUORVEL_REGISTER(SpawnEffect);

class SimpleShake final : public Component {
public:
  float shakeDuration = 0;
  float shakeAmount = 0;     ///< Metres.
  float decreaseFactor = 0;  ///< How fast `shakeDuration` is used up; at 1 it is seconds.

  static void Describe(TypeBuilder<SimpleShake>& type) {
    type.Field("shakeDuration", &SimpleShake::shakeDuration);
    type.Field("shakeAmount", &SimpleShake::shakeAmount);
    type.Field("decreaseFactor", &SimpleShake::decreaseFactor);
    type.Operation("StartShaking", &SimpleShake::StartShaking);
  }

  /// A shake that interrupts another keeps that one's resting place, or the object would wander.
  void StartShaking() {
    if (!shake_.IsRunning()) rest_ = transform().Position();
    shake_.Stop();
    shake_ = StartRoutine(Shake());
  }

private:
  Routine Shake() {
    // The count is local, so shakeDuration keeps its value for the next call. A duration of 1 with
    // a factor of 2 lasts about half a second.
    for (float left = shakeDuration; left > 0; left -= Time::Delta() * decreaseFactor) {
      // Offsets start from the resting place, not from the present position, so they do not add
      // up.
      transform().SetPosition(rest_ + Random().InsideUnitSphere() * shakeAmount);
      co_yield kNextFrame;
    }
    transform().SetPosition(rest_);
  }

  RoutineHandle shake_;
  Vector3 rest_;
};
QUORVEL_REGISTER(SimpleShake);

}  // namespace
}  // namespace quorvel

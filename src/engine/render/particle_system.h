#pragma once

#include <optional>

#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace quorvel {

/// How particles look without a material.
enum class ParticleLook {
  Glow,   ///< Soft and round, adding light: fire, sparks, flashes.
  Smoke,  ///< Soft and round, covering what is behind.
  Chip,   ///< Square and lit: debris, leaves.
};

/// Emits squares that face the camera. A field of two numbers is a range that each particle draws from.
class ParticleSystem final : public Renderer {
public:
  bool playOnAwake = true;  ///< Plays each time it is enabled, so it works from a pool too.
  bool loop = true;
  bool prewarm = false;  ///< A loop begins as though it had long been running.
  float duration = 1;    ///< Seconds of one round.
  float rate = 10;       ///< Particles a second.
  int burst = 0;         ///< Particles at the start of each round.
  int maxParticles = 256;

  Vector3 box;              ///< Particles are born in a box of this size around the object...
  float radius = 0;         ///< ...or up to this far from it.
  Vector3 direction = kUp;  ///< In the object's space.
  float spread = 20;        ///< Degrees away from `direction`; 180 is all around.
  Vector2 speed{1, 1};
  Vector2 lifetime{1, 1};
  Vector3 acceleration;    ///< Gravity and wind, in the world's space.
  float drag = 0;          ///< Speed decays by e to the minus this, each second.
  bool worldSpace = true;  ///< Otherwise particles move with the object.

  ParticleLook look = ParticleLook::Glow;
  Vector2 size{0.2f, 0.2f};  ///< Metres across, at birth.
  float endScale = 1;        ///< Of the size, at death.
  float spin = 0;            ///< Degrees a second at most, either way.
  float stretch = 0;         ///< Draws a particle as a streak over this many seconds of its flight.
  Color startColor = kWhite;
  Color endColor = kWhite.WithAlpha(0);
  float fadeIn = 0;  ///< The share of its life over which a particle appears.

  ParticleSystem() { castShadows = false; }

  static void Describe(TypeBuilder<ParticleSystem>& type);

  /// Starts a round, here and in the systems on the object's descendants.
  void Play();
  /// Ends emission likewise; the particles live on.
  void Stop();
  void Emit(int count);

  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

private:
  /// As it was born. Where it has got to is worked out only for drawing.
  struct Particle {
    Vector3 origin;
    Vector3 velocity;
    float age, lifetime, size, angle, spin;
  };
  struct Flight {
    Vector3 position;
    Vector3 velocity;
  };

  void Begin();
  void Advance(float seconds);
  void Spawn(float age);
  Flight FlightOf(const Particle& particle) const;
  const Material& DefaultMaterial() const override;

  std::vector<Particle> particles_;
  RandomStream chance_;
  bool emitting_ = false;
  std::optional<float> roundTime_;  ///< None until the first round has begun.
  float owed_ = 0;                  ///< The fraction of a particle that `rate` has earned.
};

}  // namespace quorvel

/*
 * Spawns particles over time and in bursts, and draws them as quads turned to the camera. A
 * particle keeps just its state at birth and its age; `FlightOf` computes place and velocity from
 * these whenever bounds or quads need them. `Begin` only marks a start, the next `LateUpdate`
 * opens the round with the burst, and from then on `Advance` ages, removes and spawns. Random
 * numbers come from a stream of the system's own, seeded anew at each enabling.
 */
#include "engine/render/particle_system.h"

#include "engine/base/per_run.h"
#include "engine/graphics/color_space.h"
#include "engine/render/draw_list.h"
#include "engine/render/frustum.h"
#include "engine/scene/transform.h"

namespace quorvel {
namespace {

PerRun<RandomStream> seeds;

constexpr int kMostParticles = 10000;
constexpr float kShortestRound = 0.01f;

/// Evenly within `degrees` of `axis`.
Vector3 DirectionInCone(RandomStream& chance, const Vector3& axis, float degrees) {
  // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap of the
  // sphere; even angles would crowd them at the axis. At 90 degrees the cosine runs from 0 to 1, a
  // half sphere, and at 180 from -1 to 1, the whole one.
  const float along = chance.Range(std::cos(Clamp(degrees, 0.f, 180.f) * kDegToRad), 1.f);
  const Vector3 aside = AngleAxis(chance.Range(0.f, 360.f), axis) * Perpendicular(axis);
  return axis * along + aside * std::sqrt(std::max(1 - along * along, 0.f));
}

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  type.Field("playOnAwake", &ParticleSystem::playOnAwake);
  type.Field("loop", &ParticleSystem::loop);
  type.Field("prewarm", &ParticleSystem::prewarm);
  type.Field("duration", &ParticleSystem::duration);
  type.Field("rate", &ParticleSystem::rate);
  type.Field("burst", &ParticleSystem::burst);
  type.Field("maxParticles", &ParticleSystem::maxParticles);
  type.Field("box", &ParticleSystem::box);
  type.Field("radius", &ParticleSystem::radius);
  type.Field("direction", &ParticleSystem::direction);
  type.Field("spread", &ParticleSystem::spread);
  type.Field("speed", &ParticleSystem::speed);
  type.Field("lifetime", &ParticleSystem::lifetime);
  type.Field("acceleration", &ParticleSystem::acceleration);
  type.Field("drag", &ParticleSystem::drag);
  type.Field("worldSpace", &ParticleSystem::worldSpace);
  type.Field("look", &ParticleSystem::look);
  type.Field("size", &ParticleSystem::size);
  type.Field("endScale", &ParticleSystem::endScale);
  type.Field("spin", &ParticleSystem::spin);
  type.Field("stretch", &ParticleSystem::stretch);
  type.Field("startColor", &ParticleSystem::startColor);
  type.Field("endColor", &ParticleSystem::endColor);
  type.Field("fadeIn", &ParticleSystem::fadeIn);
  type.Operation("Play", &ParticleSystem::Play);
  type.Operation("Stop", &ParticleSystem::Stop);
  type.Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  chance_ = RandomStream(seeds->Next());
  if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  particles_.clear();
  emitting_ = false;
}

void ParticleSystem::Play() {
  // Starts the systems on child objects too, so an effect built of several plays as one.
  for (const auto& system : gameObject().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  // Particles already in flight live out their time, since `Advance` goes on ageing them.
  for (const auto& system : gameObject().GetComponentsInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Emit(int count) {
  // The cap bounds the loop for huge counts, and a negative count spawns nothing.
  for (int i = std::min(count, kMostParticles); i > 0; --i) Spawn(0);
}

// The burst waits for the next update: whoever enables a pooled effect may place it only afterwards.
void ParticleSystem::Begin() {
  // A head start for the memory, not a limit: the vector grows beyond it when needed, while
  // `Spawn` enforces the true maximum.
  particles_.reserve(Clamp(maxParticles, 0, 1024));
  emitting_ = true;
  roundTime_.reset();
  owed_ = 0;
}

void ParticleSystem::LateUpdate() {
  if (emitting_ && !roundTime_) {
    // Must be set before `Advance` runs, which reads `*roundTime_` whenever the system is
    // emitting.
    roundTime_ = 0;
    Emit(burst);
    constexpr int kWarmingSteps = 30;
    // The steps add up to the upper lifetime, so the system looks as if it had long been running.
    // For 3 seconds that is 30 steps of 0.1, in place of this frame's own step.
    for (int i = 0; loop && prewarm && i < kWarmingSteps; ++i) Advance(lifetime.y / kWarmingSteps);
  } else {
    Advance(Time::Delta());
  }
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : particles_) particle.age += seconds;
  // Written as a negation so that a particle whose age or lifetime is not a number goes as well.
  // Ageing comes before spawning, because newborn particles already get their age within this
  // step.
  std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
  if (!emitting_) return;

  const float round = std::max(duration, kShortestRound);
  // Parts of a particle carry over to the next frame. At a rate of 10, 2.5 owed give two particles
  // aged 0.15 and 0.05 seconds, and 0.5 stays. Without looping, only the time left in the round
  // counts: 0.05 seconds before its end, a step of 0.1 adds 0.5 and not 1.
  owed_ += std::max(rate, 0.f) * (loop ? seconds : std::min(seconds, round - *roundTime_));
  // Each is as old as it would be had it been born on time, so a stream stays even at any frame rate.
  for (owed_ = std::min<float>(owed_, kMostParticles); owed_ >= 1; --owed_) Spawn((owed_ - 1) / rate);

  *roundTime_ += seconds;
  if (*roundTime_ < round) return;
  // Keeps the overshoot, so rounds do not drift: 2.3 seconds in a round of 2 leave 0.3. A step
  // spanning several rounds still brings a single burst.
  roundTime_ = Repeat(*roundTime_, round);
  emitting_ = loop;
  if (loop) Emit(burst);
}

void ParticleSystem::Spawn(float age) {
  // A full system turns the new particle away rather than replacing an old one.
  if (ParticleCount() >= std::min(maxParticles, kMostParticles)) return;
  const auto within = [&](const Vector2& range) { return chance_.Range(range.x, range.y); };
  const Vector3 inBox{within({-0.5f, 0.5f}), within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
  const Vector3 axis = Normalized(direction);

  Particle particle;
  particle.origin = inBox * box + chance_.InsideUnitSphere() * radius;
  particle.velocity = DirectionInCone(chance_, axis == kZero ? kUp : axis, spread);
  particle.velocity *= within(speed);
  particle.age = age;
  particle.lifetime = within(lifetime);
  particle.size = within(size);
  particle.angle = spin != 0 ? within({0, 360}) : 0;
  particle.spin = within({-spin, spin});
  // In world space the birth state is fixed here once, and moving the object later leaves the
  // particle behind. Otherwise it stays local and `FlightOf` applies the current transform each
  // time, so particles follow the object. Acceleration acts along world axes in both cases.
  if (worldSpace) {
    particle.origin = MultiplyPoint(transform().LocalToWorld(), particle.origin);
    particle.velocity = MultiplyVector(transform().LocalToWorld(), particle.velocity);
  }
  particles_.push_back(particle);
}

ParticleSystem::Flight ParticleSystem::FlightOf(const Particle& particle) const {
  Flight born{particle.origin, particle.velocity};
  if (!worldSpace) {
    const Matrix4& toWorld = transform().LocalToWorld();
    born = {MultiplyPoint(toWorld, born.position), MultiplyVector(toWorld, born.velocity)};
  }
  const float t = particle.age;
  // Below this the drag is taken as none, since the formula further down divides by it. The path
  // is exact for any age: with velocity 2 and acceleration -10, one second gives a shift of -3 and
  // a velocity of -8.
  if (drag < 0.01f) {
    return {born.position + (born.velocity + acceleration * (t / 2)) * t, born.velocity + acceleration * t};
  }
  const Vector3 terminal = acceleration / drag;
  // The share of the difference from the terminal velocity that is left. It falls from 1 towards
  // 0, so with acceleration -10 and drag 2 the velocity settles at -5.
  const float left = std::exp(-drag * t);
  return {born.position + terminal * t + (born.velocity - terminal) * ((1 - left) / drag),
          terminal + (born.velocity - terminal) * left};
}

Bounds ParticleSystem::WorldBounds() const {
  // Starts at a particle and not at the object, which may be far from particles left behind in
  // world space.
  const Vector3 start = particles_.empty() ? transform().Position() : FlightOf(particles_[0]).position;
  Bounds bounds{start, start};
  for (const Particle& particle : particles_) bounds.Encapsulate(FlightOf(particle).position);
  // A whole size and not half of it, because the corners of a turned square reach about 0.71 of
  // its side from the middle.
  return Grown(bounds, std::max(size.x, size.y) * std::max(endScale, 1.f) + stretch * speed.y);
}

void ParticleSystem::Submit(DrawList& list) {
  const View& view = list.GetView();
  const Vector3 right = view.rotation * kRight, up = view.rotation * kUp, facing = -view.Forward();
  for (const Particle& particle : particles_) {
    const Flight flight = FlightOf(particle);
    const float life = Progress(particle.age, particle.lifetime);
    const float half = particle.size * Lerp(1, endScale, life) / 2;
    Color color = ToLinear(Lerp(startColor, endColor, life));
    color.a *= Progress(life, fadeIn);

    const float angle = (particle.angle + particle.spin * particle.age) * kDegToRad;
    Vector3 along = right * std::cos(angle) + up * std::sin(angle);
    // Only the part of the velocity across the view can stretch the quad. Without stretch, or
    // flying straight along the view, nothing remains and the spin's angle decides the direction.
    const Vector3 streak = ProjectOnPlane(flight.velocity, facing) * (stretch / 2);
    if (Normalized(streak) != kZero) along = Normalized(streak);
    // Taken while `along` still has length 1; after the next line the streak would widen the quad
    // as well as lengthen it.
    const Vector3 across = Cross(facing, along) * half;
    // The streak is added at both ends: size 0.1, stretch 0.05 and a speed of 10 give a half
    // length of 0.05 + 0.25, so a quad 0.6 long and 0.1 wide.
    along = along * half + streak;

    const size_t first = list.vertices.size();
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
      list.vertices.push_back({flight.position + along * corner.x + across * corner.y, facing + up, corner / 2.f + 0.5f,
                               SurfaceVertex::Pack(color)});
    }
    list.AddQuad(first, first + 1, first + 2, first + 3);
  }
  // The flag is true for looks other than `Chip` that have no texture to give them a shape.
  list.EndShape(*this, look != ParticleLook::Chip && !MaterialAt(0).mainTexture);
}

const Material& ParticleSystem::DefaultMaterial() const {
  switch (look) {
    case ParticleLook::Glow: return PlainMaterial(Shading::Unlit, BlendMode::Additive);
    case ParticleLook::Smoke: return PlainMaterial(Shading::Unlit, BlendMode::Alpha);
    default: return PlainMaterial(Shading::Lit, BlendMode::Alpha);
  }
}

QUORVEL_REGISTER(ParticleSystem);

}  // namespace quorvel

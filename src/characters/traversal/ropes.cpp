/*
 * Draws ropes with line renderers: one that an obstacle throws and reels in, and one that stays
 * stretched between two objects. The obstacle's start event launches a routine that waits,
 * switches the line on and rewrites its points each frame, first from the throw simulator and then
 * from the reel one. Disabling the obstacle stops that routine and hides the line. The stretched
 * line needs no routine and takes its two end positions again on each update.
 */
#include "characters/traversal/obstacle.h"
#include "characters/traversal/rope_simulator.h"
#include "engine/render/line_renderer.h"

namespace quorvel {
namespace {

/// An obstacle that throws a rope from the character to the path's last point, and reels it in.
class GrappleHook final : public Obstacle {
public:
  /// The numbers are those of the humanoid bones.
  enum class Anchor { Root = -1, Hips = 0, Head = 10, LeftArm = 15, RightArm = 16, LeftHand = 17, RightHand = 18 };

  // The bone from which the rope starts. The character's own transform serves for Root, or when
  // the model or the bone is missing.
  Anchor anchor = Anchor::LeftHand;
  Handle<Material> grappleHookMaterial;
  LineTextureMode grappleHookTextureMode = LineTextureMode::Tile;
  float grappleHookWidth = 0.1f;
  int grappleHookResolution = 20;  ///< Points of the line.

  // Seconds, and ranges from which each run draws its waves.
  float grappleHookThrowDelay = 0.2f;
  float grappleHookThrowDuration = 1;
  // Radians of phase over the rope's length: 5 to 10 gives about 0.8 to 1.6 waves.
  Vector2 grappleHookThrowPeriod{5, 10};
  Vector2 grappleHookThrowAmplitude{0.25f, 1};
  float grappleHookReelDelay = 0.2f;
  float grappleHookReelDuration = 1;
  Vector2 grappleHookReelPeriod{20, 25};
  Vector2 grappleHookReelAmplitude{2, 4};

  static void Describe(TypeBuilder<GrappleHook>& type) {
    type.Field("anchor", &GrappleHook::anchor)
        .Field("grappleHookMaterial", &GrappleHook::grappleHookMaterial)
        .Field("grappleHookTextureMode", &GrappleHook::grappleHookTextureMode)
        .Field("grappleHookWidth", &GrappleHook::grappleHookWidth)
        .Field("grappleHookResolution", &GrappleHook::grappleHookResolution)
        .Field("grappleHookThrowDelay", &GrappleHook::grappleHookThrowDelay)
        .Field("grappleHookThrowDuration", &GrappleHook::grappleHookThrowDuration)
        .Field("grappleHookThrowPeriod", &GrappleHook::grappleHookThrowPeriod)
        .Field("grappleHookThrowAmplitude", &GrappleHook::grappleHookThrowAmplitude)
        .Field("grappleHookReelDelay", &GrappleHook::grappleHookReelDelay)
        .Field("grappleHookReelDuration", &GrappleHook::grappleHookReelDuration)
        .Field("grappleHookReelPeriod", &GrappleHook::grappleHookReelPeriod)
        .Field("grappleHookReelAmplitude", &GrappleHook::grappleHookReelAmplitude);
  }

  void Awake() override {
    line = gameObject().AddComponent<LineRenderer>();
    line->SetMaterial(grappleHookMaterial);
    line->textureMode = grappleHookTextureMode;
    line->startWidth = line->endWidth = grappleHookWidth;
    // Two points at least, because Animate divides by the count less one.
    line->positions.resize(std::max(grappleHookResolution, 2));
    line->SetEnabled(false);
    EventStart.Listen(*this, &GrappleHook::OnGrappleHookStart);
  }

  void OnDisable() override {
    Obstacle::OnDisable();
    // A stopped routine never reaches its own last step, which hides the line, so that is done
    // here.
    StopAllRoutines();
    if (line) line->SetEnabled(false);
  }

private:
  void OnGrappleHookStart(Handle<TraversalCharacter> traverser, Steps steps) {
    // The end is copied once and stays fixed, while the origin is a handle whose position is read
    // anew each frame. The steps must not be empty.
    StartRoutine(Animate(FindOrigin(*traverser), steps.back().position));
  }

  Handle<Transform> FindOrigin(const TraversalCharacter& traverser) const {
    const Handle<Animator> model =
        traverser.animator && anchor != Anchor::Root ? traverser.animator->animator : nullptr;
    const Handle<Transform> bone = model ? model->GetBoneTransform(static_cast<HumanBodyBones>(anchor)) : nullptr;
    return bone ? bone : traverser.transform();
  }

  Routine Animate(Handle<Transform> origin, Vector3 end) {
    throwPhase.Regenerate(grappleHookThrowPeriod, grappleHookThrowAmplitude);
    reelPhase.Regenerate(grappleHookReelPeriod, grappleHookReelAmplitude);
    if (grappleHookThrowDelay > 0) co_yield Seconds(grappleHookThrowDelay);

    line->SetEnabled(true);
    const float throwTime = Time::Now();
    // With the defaults the reel begins 1 + 0.2 = 1.2 seconds after the throw and ends at 2.2. For
    // the 0.2 seconds between, the throw phase goes on being drawn.
    const float reelTime = throwTime + grappleHookThrowDuration + grappleHookReelDelay;
    // The origin may be destroyed during a wait, so its handle is tested again before each frame
    // uses it.
    while (origin && Time::Now() < reelTime + grappleHookReelDuration) {
      const bool reeling = Time::Now() >= reelTime;
      const float t = reeling ? Progress(Time::Now() - reelTime, grappleHookReelDuration)
                              : Progress(Time::Now() - throwTime, grappleHookThrowDuration);
      for (size_t i = 0; i < line->positions.size(); ++i) {
        // With 20 points the step is 1/19, so the first point lies at 0 and the last at exactly 1.
        const float section = static_cast<float>(i) / static_cast<float>(line->positions.size() - 1);
        line->positions[i] = reeling ? reelPhase.GetReelPhase(origin->Position(), end, section, t)
                                     : throwPhase.GetThrowPhase(origin->Position(), end, section, t);
      }
      co_yield kNextFrame;
    }
    line->SetEnabled(false);
  }

  Handle<LineRenderer> line;
  RopeSimulator throwPhase;
  RopeSimulator reelPhase{.affectZ = true};
};

/// Keeps a line drawn between two objects. The ride along it is an ordinary obstacle.
class ZipLinePaint final : public Component {
public:
  Handle<Transform> pointA;
  Handle<Transform> pointB;
  float lineWidth = 0.02f;  ///< Like the material, only for an object without a line renderer of its own.
  Handle<Material> lineMaterial;

  static void Describe(TypeBuilder<ZipLinePaint>& type) {
    type.Field("pointA", &ZipLinePaint::pointA)
        .Field("pointB", &ZipLinePaint::pointB)
        .Field("lineWidth", &ZipLinePaint::lineWidth)
        .Field("lineMaterial", &ZipLinePaint::lineMaterial);
  }

  void Awake() override {
    // A renderer already on the object keeps its own width and material; only its points are taken
    // over.
    line = GetComponent<LineRenderer>();
    if (!line) {
      line = gameObject().AddComponent<LineRenderer>();
      line->startWidth = line->endWidth = lineWidth;
      line->numCapVertices = 5;
      line->SetMaterial(lineMaterial);
    }
    line->positions.resize(2);
    UpdatePosition();
  }

  void Update() override { UpdatePosition(); }

private:
  void UpdatePosition() {
    // With either end missing, the line keeps the points it last had.
    if (pointA && pointB) line->positions = {pointA->Position(), pointB->Position()};
  }

  Handle<LineRenderer> line;
};

}  // namespace

QUORVEL_REGISTER(GrappleHook);
QUORVEL_REGISTER(ZipLinePaint);

}  // namespace quorvel

// glTF files, text or binary, imported, placed, played and drawn for a few frames.

#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/animation/playable.h"
#include "engine/content/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "fuzz/fuzz_target.h"

namespace quorvel {

void FuzzOne(TestGame& game, std::string_view bytes) {
  game.Restart();
  game.LoadScene("");
  // Binary glTF begins with these four characters; all other input is written as text.
  const bool isBinary = bytes.starts_with("glTF");
  // Both forms load under one name, so a file left by an earlier input must not stand beside this
  // one.
  std::filesystem::remove(game.Folder() + (isBinary ? "/content/Fuzzed.gltf" : "/content/Fuzzed.glb"));
  game.WriteFile(isBinary ? "Fuzzed.glb" : "Fuzzed.gltf", bytes);
  const Handle<GameObject> model = Resources::Load<GameObject>("Fuzzed");
  if (!model) return;
  const Handle<GameObject> copy = Instantiate(*model);
  if (const Handle<Animator> animator = copy->GetComponent<Animator>()) {
    animator->SetGraph(std::make_shared<ClipPlayable>(Resources::Load<AnimationClip>("Fuzzed")));
  }
  game.Step(2);
  // The bounds are asked for only to run their calculation; the result is dropped.
  for (const Handle<MeshRenderer>& renderer : copy->GetComponentsInChildren<MeshRenderer>()) renderer->WorldBounds();
  Destroy(copy);
  // One more step after the destruction keeps its consequences within this input.
  game.Step();
}

}  // namespace quorvel

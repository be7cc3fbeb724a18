/*
 * Queues loads and unloads of scenes and carries them out in the `SceneChange` phase; `LoadNow`
 * alone opens a scene without the queue. In a frame `AdvanceRequests` gives each waiting request
 * one step and keeps those that are not done. A load first reads its templates, then the scene
 * file, and `Open` then copies the file's objects into a new scene. The caller follows an
 * asynchronous request through the `SceneOperation` that it shares with the queue.
 */
#include "engine/content/scenes.h"

#include "engine/content/catalogue.h"
#include "engine/content/resources.h"
#include "engine/content/scene_bindings.h"
#include "engine/scene/frame.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"

namespace quorvel {
namespace {

/// A count rather than a share of the clock, so that a run repeats.
constexpr size_t kFilesPerFrame = 3;

struct Request {
  std::string name;
  std::optional<LoadSceneMode> mode;  ///< None for an unload.
  std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
  std::vector<std::string> templates;  ///< What to read ahead of the scene itself.
  size_t templatesRead = 0;
};

struct State {
  std::vector<Request> requests;
  // Made when a file is first opened and used again for later copies. The key is the file's
  // address, so the file has to stay where it is.
  std::map<const ResourceFile*, SceneBindings> bindings;
  Event<Scene&, LoadSceneMode> onLoaded;
  Event<const std::string&> onUnloaded;
  bool anyLoaded = false;
};
PerRun<State> state;

std::string PathOf(std::string_view name) { return fmt::format("Scenes/{}", name); }

/// Null, after an error line, when it cannot be read.
const ResourceFile* ReadScene(std::string_view name) {
  if (!Scenes::Exists(name)) {
    Log(LogLevel::Error, Catalogue::Missing("scene", name, "Scenes").what());
    return nullptr;
  }
  const ResourceFile* file = Resources::LoadFile(PathOf(name));
  if (!file || file->isScene) return file;
  LogError("{}: a scene is an object with \"objects\"", file->fileName);
  return nullptr;
}

void CollectTemplates(const Json& json, std::set<std::string>& paths) {
  // "Props/Lamp#bulb" becomes "Props/Lamp", so a file counts once however many of its parts are
  // used.
  if (json.IsString() && json.Key() == "template") paths.insert(json.AsString().substr(0, json.AsString().find('#')));
  if (!json.IsArray() && !json.IsObject()) return;
  for (const Json& child : json.IsArray() ? json.Items() : json.Members()) CollectTemplates(child, paths);
}

std::vector<std::string> TemplatesOf(std::string_view name) {
  std::set<std::string> paths;
  try {
    const auto entry = Catalogue::Get().Find(PathOf(name));
    if (entry) CollectTemplates(Json::Parse(Resources::ReadBytes(entry->location)), paths);
  } catch (const Error&) {
    // Reading the scene itself reports it, with its place.
  }
  // A template that is not there must not stay in the list, as one failed read in `Advance` ends
  // the whole load.
  std::erase_if(paths, [](const std::string& path) { return !Resources::Exists(path); });
  return {paths.begin(), paths.end()};
}

void Close(Scene& scene) {
  // Copied first, because the handlers get the name after the scene is closed.
  const std::string name = scene.name;
  World::CloseScene(scene);
  state->onUnloaded.Raise(name);
}

void Open(const ResourceFile& file, std::string_view name, LoadSceneMode mode) {
  // Both callers have read the file by now, so a scene that cannot be read closes nothing.
  if (mode == LoadSceneMode::Single) {
    while (!Scene::Open().empty()) Close(*Scene::Open().back());
  }
  Scene& scene = World::OpenScene(std::string(name), mode == LoadSceneMode::Single);

  GameObject& holder = CopyAsTemplate(static_cast<GameObject&>(*file.Main()));
  // This has to come before the children leave the holder: the bindings count parts through the
  // whole tree, the holder included.
  state->bindings.try_emplace(&file, file).first->second.PointAt(holder);
  // A list of its own, since placing a root takes it out of the holder's children during the loop.
  const std::vector<Transform*> roots(holder.transform().Children().begin(), holder.transform().Children().end());
  for (Transform* root : roots) World::Place(root->gameObject(), nullptr, &scene);
  // Only once the roots have moved out, or they would go with it.
  World::DestroyNow(holder);
  World::RefreshActive(roots);

  FrameHook::RunPhase(FramePhase::SceneLoaded);
  state->onLoaded.Raise(scene, mode);
  // Runs once, for the first scene of the run, and after the handlers of `onLoaded`.
  if (!std::exchange(state->anyLoaded, true)) FrameHook::RunPhase(FramePhase::FirstSceneLoaded);
}

void Finish(SceneOperation& operation, bool succeeded) {
  operation.isDone = true;
  operation.failed = !succeeded;
  if (succeeded) operation.progress = 1;
}

bool Unload(const std::string& name) {
  Scene* scene = Scenes::Find(name);
  // Checked when the request's turn comes, not when it is made. With two scenes open and both
  // asked to unload, the first closes and the second fails.
  if (scene && Scene::Open().size() > 1) return Close(*scene), true;
  LogError("the scene \"{}\" cannot be unloaded: it is {}", name, scene ? "the only one open" : "not open");
  return false;
}

void Advance(Request& request) {
  SceneOperation& operation = *request.operation;
  if (!request.mode) return Finish(operation, Unload(request.name));

  if (request.templatesRead < request.templates.size()) {
    for (size_t i = 0; i < kFilesPerFrame && request.templatesRead < request.templates.size(); ++i) {
      if (!Resources::LoadFile(request.templates[request.templatesRead++])) return Finish(operation, false);
    }
    // The 1 stands for the scene file itself. Seven templates are read as 3, 3 and 1, and progress
    // goes 0.3375, 0.675, 0.7875; the scene file waits for the next step.
    operation.progress = SceneOperation::kReady * request.templatesRead / (request.templates.size() + 1);
    return;
  }

  const ResourceFile* file = ReadScene(request.name);
  if (!file) return Finish(operation, false);
  operation.progress = SceneOperation::kReady;
  // A load that is held back comes through here again in each frame, with its progress at
  // `kReady`, until the flag is set.
  if (!operation.allowSceneActivation) return;
  Open(*file, request.name, *request.mode);
  Finish(operation, true);
}

void AdvanceRequests() {
  if (state->requests.empty()) return;
  // Taken out of the state first, because handlers that run while a scene opens or closes may add
  // requests, and that could move the vector under the loop. Such requests wait for the next
  // frame.
  std::vector<Request> requests = std::exchange(state->requests, {});
  for (Request& request : requests) Advance(request);
  // One that is held back and that nobody can release any more would wait for ever.
  std::erase_if(requests, [](const Request& request) {
    return request.operation->isDone ||
           (!request.operation->allowSceneActivation && request.operation.use_count() == 1);
  });
  // In front of those added meanwhile, so that older requests keep their turn.
  state->requests.insert(state->requests.begin(), requests.begin(), requests.end());
}

const FrameHook advanceRequests(FramePhase::SceneChange, &AdvanceRequests);

}  // namespace

bool Scenes::Exists(std::string_view name) { return Resources::Exists(PathOf(name)); }

Scene* Scenes::Find(std::string_view name) {
  for (const auto& scene : Scene::Open()) {
    if (scene->name == name) return scene.get();
  }
  return nullptr;
}

bool Scenes::Load(std::string_view name, LoadSceneMode mode) {
  if (!ReadScene(name)) return false;
  // Without templates the first step goes straight to the scene file and opens it.
  state->requests.push_back({std::string(name), mode});
  return true;
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string_view name, LoadSceneMode mode) {
  // Nothing is reported here for a missing scene: its template list is empty, and its first step
  // marks the operation as failed.
  return state->requests.emplace_back(Request{.name = std::string(name), .mode = mode, .templates = TemplatesOf(name)})
      .operation;
}

bool Scenes::LoadNow(std::string_view name, LoadSceneMode mode) {
  const ResourceFile* file = ReadScene(name);
  if (file) Open(*file, name, mode);
  return file != nullptr;
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(std::string_view name) {
  return state->requests.emplace_back(Request{std::string(name)}).operation;
}

Event<Scene&, LoadSceneMode>& Scenes::OnLoaded() { return state->onLoaded; }
Event<const std::string&>& Scenes::OnUnloaded() { return state->onUnloaded; }

}  // namespace quorvel

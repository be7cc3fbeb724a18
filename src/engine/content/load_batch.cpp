/*
 * Loads a file and what it refers to as one unit. Require reads a file, and any template it copies
 * at once, while Refer queues the other references under numbers that stand in for their targets.
 * Finish resolves what is left, which can read more files and queue more references, then fills in
 * the targets and calls OnLoaded. A throw along the way ends in Abandon, which takes the files of
 * this batch out of the shared catalogue again.
 */
#include "engine/content/load_batch.h"

#include "engine/content/catalogue.h"
#include "engine/content/content_reader.h"
#include "engine/content/resources.h"
#include "engine/scene/component.h"

namespace quorvel {
namespace {

constexpr size_t kMaxTemplateNesting = 32;

/// Runs a step of loading, and gives an error that it throws a file and a place unless it has them.
void Located(const ResourceFile& file, FunctionRef<std::string()> place, FunctionRef<void()> step) {
  try {
    step();
  } catch (const LocatedError&) {
    // The text already names the innermost file, so outer steps pass it on untouched.
    throw;
  } catch (const std::exception& error) {
    throw LocatedError(file, place(), error.what());
  }
}

std::pair<std::string_view, std::string_view> SplitPathAndId(std::string_view text) {
  const size_t mark = text.find('#');
  // "Gate#Left" gives "Gate" and "Left"; both "Gate" and "Gate#" give an empty id.
  return {text.substr(0, mark), mark == text.npos ? "" : text.substr(mark + 1)};
}

}  // namespace

ResourceFile& LoadBatch::Load(std::string_view path, Kind* kind, bool withId) {
  LoadBatch batch;
  try {
    ResourceFile& file = batch.Require(path, kind, withId);
    batch.Finish();
    return file;
  } catch (...) {
    batch.Abandon();
    throw;
  }
}

ResourceFile& LoadBatch::Require(std::string_view path, Kind* kind, bool withId) {
  Catalogue& catalogue = Catalogue::Get();
  const std::optional<Catalogue::Entry> entry = catalogue.Find(path, kind, withId);
  if (!entry) throw Catalogue::Missing("file", path);
  // This may be a file still being read, when templates form a circle; RequireTemplate checks for
  // that.
  if (const auto found = catalogue.loaded.find(entry->fileName); found != catalogue.loaded.end()) return *found->second;

  // Entered before it is read, so that a circle of files finds this entry instead of reading
  // without end.
  ResourceFile& file =
      *catalogue.loaded.emplace(entry->fileName, std::make_unique<ResourceFile>(std::string(path), entry->fileName))
           .first->second;
  files_.push_back(&file);
  beingRead_.push_back(&file);
  const size_t firstReference = references_.size();
  // Lives outside the step, so that its place can still be asked for when the step has thrown.
  ContentReader reader(*this, file);
  const auto read = [&] {
    const std::string bytes = Resources::ReadBytes(entry->location);
    entry->format ? entry->format->load(file, bytes) : reader.ReadFile(Json::Parse(bytes));
  };
  Located(
      file, [&] { return reader.Place(); }, read);
  beingRead_.pop_back();

  // References within the file are resolved now, so that a copy made of it as a template starts
  // from real targets. Those to other files keep their numbers until Finish.
  for (size_t i = firstReference; i < references_.size(); ++i) {
    if (references_[i].from == &file && references_[i].text.starts_with('#')) Resolve(references_[i]);
  }
  FillIn(file);
  return file;
}

GameObject& LoadBatch::RequireTemplate(std::string_view text) {
  const auto [path, id] = SplitPathAndId(text);
  // The file that starts the chain counts too, so 32 files can be open at once and the last of
  // them may name no template.
  if (beingRead_.size() >= kMaxTemplateNesting) throw Error("templates nest more than {} deep", kMaxTemplateNesting);
  const ResourceFile& file = Require(path, &kindOf<GameObject>, !id.empty());
  if (std::count(beingRead_.begin(), beingRead_.end(), &file)) throw Error("the template \"{}\" contains itself", path);
  if (file.isScene) throw Error("\"{}\" is a scene, not a template", path);
  return static_cast<GameObject&>(file.Resolve(id, kindOf<GameObject>));
}

ObjectHandle LoadBatch::Refer(ResourceFile& from, std::string place, std::string text, Kind& kind) {
  references_.push_back({&from, std::move(place), std::move(text), &kind});
  // Numbers start at 1, since 0 means no placeholder: the first reference gets 1 and sits at index
  // 0.
  return ObjectHandle::Placeholder(static_cast<std::uint32_t>(references_.size()));
}

void LoadBatch::Resolve(Reference& reference) {
  const auto resolve = [&] {
    if (reference.text == "#") throw Error("expected an id after \"#\"");
    const auto [path, id] = SplitPathAndId(reference.text);
    const ResourceFile& file =
        reference.text.starts_with('#') ? *reference.from : Require(path, reference.kind, !id.empty());
    if (file.isScene && &file != reference.from) throw Error("another file cannot refer into the scene \"{}\"", path);
    reference.target = &file.Resolve(id, *reference.kind);
  };
  Located(
      *reference.from, [&] { return reference.place; }, resolve);
}

void LoadBatch::FillIn(const ResourceFile& file) const {
  const auto fill = [this](ObjectHandle& handle) {
    const size_t number = handle.PlaceholderNumber();
    if (number == 0 || number > references_.size()) return;
    if (Object* target = references_[number - 1].target) handle = ObjectHandle(target);
  };
  file.ForEach([&](Object& object, bool) { object.Type().Described().Visit(&object, fill); });
}

void LoadBatch::Finish() {
  // Goes by index, since Resolve may append to the queue; a deque keeps the Reference being
  // resolved in place meanwhile.
  for (size_t i = 0; i < references_.size(); ++i) {
    if (!references_[i].target) Resolve(references_[i]);
  }
  for (const ResourceFile* file : files_) FillIn(*file);

  // Files that were referred to come first, so that they are ready for those that refer to them.
  const Component::SteadyPlaces steady;
  for (size_t i = files_.size(); i-- > 0;) {
    const ResourceFile& file = *files_[i];
    file.ForEach([&](Object& object, bool inMain) {
      const auto place = [&] { return fmt::format("{} \"{}\"", object.Type().name, object.Name()); };
      Located(file, place, [&] { object.OnLoaded({file.path, file.isScene && inMain}); });
    });
  }
}

void LoadBatch::Abandon() {
  for (ResourceFile* file : files_) {
    // Must come before the erase, which deletes the ResourceFile and with it the handles to what
    // it made.
    file->DestroyAll();
    Catalogue::Get().loaded.erase(file->fileName);
  }
}

}  // namespace quorvel

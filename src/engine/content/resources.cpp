/*
 * Finds content files by resource path across the content folders and hands out what they hold. A
 * path goes to Catalogue::Find, which probes the folders once and remembers the outcome, then to
 * LoadBatch unless the file is already loaded, and last to Resolve for the id and kind. The inner
 * steps throw, while LoadFile and Load turn errors into a log entry and null. They all share one
 * Catalogue, whose folders are set on first use.
 */
#include "engine/content/resources.h"

#include <cstdio>
#include <filesystem>

#include "engine/base/json.h"
#include "engine/base/suggest.h"
#include "engine/content/catalogue.h"
#include "engine/content/load_batch.h"
#include "engine/content/refusals.h"
#include "engine/scene/asset.h"
#include "engine/scene/type_info.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJsonExtension = ".json";

PerRun<Catalogue> catalogue;

bool StaysInside(std::string_view path) {
  // The length is given because the literal holds a NUL, which would otherwise end it.
  if (path.find_first_of(std::string_view("\\\0", 2)) != path.npos) return false;
  // The bound is inclusive so that an empty last step is seen: "a/" reads "a", goes on at 2, finds
  // nothing there and is refused. An empty path is refused the same way.
  for (size_t start = 0; start <= path.size();) {
    const std::string_view step = path.substr(start, path.find('/', start) - start);
    if (step.empty() || step == "." || step == "..") return false;
    start += step.size() + 1;
  }
  return true;
}

bool IsFile(const std::string& location) {
  std::error_code ignored;
  return fs::is_regular_file(location, ignored);
}

}  // namespace

Catalogue& Catalogue::Get() {
  // SetFolders has to work on the catalogue directly: if it went through Get, the two would call
  // each other without end.
  if (catalogue->folders.empty()) Resources::SetFolders({});
  return *catalogue;
}

namespace {

/// Whether a JSON file, which may hold anything, holds something of the kind. It is read for that only where it
/// shares its path with another file.
bool JsonGives(const Catalogue::Entry& entry, Kind& kind, bool withId) {
  if (withId) return true;
  try {
    const Json json = Json::Parse(Resources::ReadBytes(entry.location));
    const Json* type = json.IsObject() ? json.Find("$type") : nullptr;
    if (type && type->IsString()) return TypeInfo::Find(type->AsString()).Makes(kind);
    // A scene or a template, whose components may be of any kind but an asset's.
    return !kind.type || kind.type->IsAbstract() || !kind.type->Makes(kindOf<Asset>);
  } catch (const Error&) {
    return true;  // Loading it tells what is wrong.
  }
}

}  // namespace

std::optional<Catalogue::Entry> Catalogue::Find(std::string_view path, Kind* kind, bool withId) {
  if (path.empty()) return std::nullopt;
  auto known = present.find(path);
  if (known == present.end()) {
    if (!StaysInside(path)) throw Error("the path \"{}\" would leave the content folders", path);
    std::vector<Entry> entries;
    for (size_t i = 0; i < folders.size(); ++i) {
      const auto add = [&](std::string_view extension, const ResourceFormat* format) {
        Entry entry{fmt::format("{}/{}{}", folders[i], path, extension), fmt::format("{}{}", path, extension), format,
                    i};
        if (IsFile(entry.location)) entries.push_back(std::move(entry));
      };
      add(kJsonExtension, nullptr);
      for (const ResourceFormat* format : ResourceFormat::All()) add(format->extension, format);
    }
    // An empty list is remembered too, so a file added later stays unknown until SetFolders clears
    // the table.
    known = present.emplace(path, std::move(entries)).first;
  }
  const std::vector<Entry>& entries = known->second;
  if (entries.empty()) return std::nullopt;
  // A lone candidate is returned whatever its kind, without being opened.
  if (!kind || entries.size() == 1) return entries.front();

  const Entry* chosen = nullptr;
  for (const Entry& entry : entries) {
    // Earlier folders win. If folder 0 has only a file that does not give the kind, the search
    // goes on to folder 1; two files that fit within one folder are an error.
    if (chosen && entry.folder != chosen->folder) break;
    if (!(entry.format ? entry.format->Gives(*kind, withId) : JsonGives(entry, *kind, withId))) continue;
    if (chosen) throw Error("two files could be \"{}\": {} and {}", path, chosen->fileName, entry.fileName);
    chosen = &entry;
  }
  // Else loading the first tells what it holds in place of what is wanted.
  return chosen ? *chosen : entries.front();
}

Error Catalogue::Missing(std::string_view what, std::string_view name, std::string_view folder) {
  const std::vector<std::string> paths = Resources::List(folder);
  std::vector<std::string_view> names;
  // With the folder "Props", "Props/Gate" loses six characters and becomes "Gate". The views point
  // into paths, which must outlive them.
  for (const std::string_view path : paths) names.push_back(path.substr(folder.empty() ? 0 : folder.size() + 1));
  return Error("there is no {} \"{}\"{}", what, name, DidYouMean(name, names));
}

void Resources::SetFolders(std::vector<std::string> folders) {
  // The game's folders go last, so the ones passed in are searched before them.
  folders.insert(folders.end(), GameFolders().begin(), GameFolders().end());
  catalogue->folders = std::move(folders);
  // Entries found earlier hold places in the old list of folders. Files already loaded stay
  // loaded.
  catalogue->present.clear();
}

bool Resources::Exists(std::string_view path) { return StaysInside(path) && Catalogue::Get().Find(path); }

ResourceFile* Resources::LoadFile(std::string_view path, Kind* kind, bool withId) {
  Catalogue& known = Catalogue::Get();
  try {
    const std::optional<Catalogue::Entry> entry = known.Find(path, kind, withId);
    // A path without a file is not counted as a mistake: nothing is logged and anyRefused stays as
    // it is.
    if (!entry) return nullptr;
    if (const auto found = known.loaded.find(entry->fileName); found != known.loaded.end()) return found->second.get();
    return &LoadBatch::Load(path, kind, withId);
  } catch (const std::exception& error) {
    Log(LogLevel::Error, error.what());
    known.anyRefused = true;
    return nullptr;
  }
}

bool WasAnyFileRefused() { return catalogue->anyRefused; }

Object* Resources::Load(std::string_view path, Kind& kind) {
  const size_t mark = path.find('#');
  const ResourceFile* file = LoadFile(path.substr(0, mark), &kind, mark != path.npos);
  try {
    return file ? &file->Resolve(mark == path.npos ? "" : path.substr(mark + 1), kind) : nullptr;
  } catch (const Error& error) {
    // Reached only with a file, since a null one throws nothing. anyRefused is left alone, as the
    // file itself did load.
    LogError("{}: {}", file->fileName, error.what());
    return nullptr;
  }
}

std::optional<std::string> Resources::Locate(std::string_view fileName) {
  for (const std::string& folder : Catalogue::Get().folders) {
    std::string location = fmt::format("{}/{}", folder, fileName);
    if (StaysInside(fileName) && IsFile(location)) return location;
  }
  return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view below) {
  // Sorts the paths and keeps one entry for a path found in several folders or with several
  // extensions.
  std::set<std::string> paths;
  for (const std::string& folder : Catalogue::Get().folders) {
    std::error_code error;
    // A folder that cannot be opened sets the error and is skipped; an error on the way ends the
    // walk of that folder only.
    for (fs::recursive_directory_iterator at(fs::path(folder) / below, error), end; !error && at != end;
         at.increment(error)) {
      const std::string extension = at->path().extension();
      const auto isIts = [&](const ResourceFormat* format) { return format->extension == extension; };
      if (extension == kJsonExtension ||
          std::any_of(ResourceFormat::All().begin(), ResourceFormat::All().end(), isIts)) {
        paths.insert(at->path().lexically_relative(folder).replace_extension().generic_string());
      }
    }
  }
  return {paths.begin(), paths.end()};
}

std::string Resources::ReadBytes(const std::string& location) {
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(location.c_str(), "rb"), &std::fclose);
  std::error_code error;
  const auto size = fs::file_size(location, error);
  // On an error size is the largest value of its type, so it must not become a length. An empty
  // file passes the check below and gives an empty string.
  std::string bytes(file && !error ? size : 0, '\0');
  if (!file || error || std::fread(bytes.data(), 1, size, file.get()) != size) throw Error("the file cannot be read");
  return bytes;
}

}  // namespace quorvel

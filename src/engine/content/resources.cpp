#include "engine/content/resources.h"

#include <cstdio>
#include <filesystem>

#include "engine/base/suggest.h"
#include "engine/content/catalogue.h"
#include "engine/content/load_batch.h"
#include "engine/content/refusals.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJsonExtension = ".json";

PerRun<Catalogue> catalogue;

bool StaysInside(std::string_view path) {
  if (path.find_first_of(std::string_view("\\\0", 2)) != path.npos) return false;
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
  if (catalogue->folders.empty()) Resources::SetFolders({});
  return *catalogue;
}

std::optional<Catalogue::Entry> Catalogue::Find(std::string_view path) {
  if (path.empty() || missing.contains(path)) return std::nullopt;
  if (!StaysInside(path)) throw Error("the path \"{}\" would leave the content folders", path);
  for (const std::string& folder : folders) {
    const auto entry = [&](std::string_view extension, const ResourceFormat* format) {
      return Entry{fmt::format("{}/{}{}", folder, path, extension), fmt::format("{}{}", path, extension), format};
    };
    if (Entry json = entry(kJsonExtension, nullptr); IsFile(json.location)) return json;
    for (const ResourceFormat* format : ResourceFormat::All()) {
      if (Entry other = entry(format->extension, format); IsFile(other.location)) return other;
    }
  }
  missing.emplace(path);
  return std::nullopt;
}

Error Catalogue::Missing(std::string_view what, std::string_view name, std::string_view folder) {
  const std::vector<std::string> paths = Resources::List(folder);
  std::vector<std::string_view> names;
  for (const std::string_view path : paths) names.push_back(path.substr(folder.empty() ? 0 : folder.size() + 1));
  return Error("there is no {} \"{}\"{}", what, name, DidYouMean(name, names));
}

void Resources::SetFolders(std::vector<std::string> folders) {
  folders.insert(folders.end(), GameFolders().begin(), GameFolders().end());
  catalogue->folders = std::move(folders);
  catalogue->missing.clear();
}

bool Resources::Exists(std::string_view path) {
  return Catalogue::Get().loaded.contains(path) || (StaysInside(path) && Catalogue::Get().Find(path));
}

ResourceFile* Resources::LoadFile(std::string_view path) {
  Catalogue& known = Catalogue::Get();
  if (const auto found = known.loaded.find(path); found != known.loaded.end()) return found->second.get();
  try {
    return known.Find(path) ? &LoadBatch::Load(path) : nullptr;
  } catch (const std::exception& error) {
    Log(LogLevel::Error, error.what());
    known.anyRefused = true;
    return nullptr;
  }
}

bool WasAnyFileRefused() { return catalogue->anyRefused; }

Object* Resources::Load(std::string_view path, Kind& kind) {
  const size_t mark = path.find('#');
  const ResourceFile* file = LoadFile(path.substr(0, mark));
  try {
    return file ? &file->Resolve(mark == path.npos ? "" : path.substr(mark + 1), kind) : nullptr;
  } catch (const Error& error) {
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
  std::set<std::string> paths;
  for (const std::string& folder : Catalogue::Get().folders) {
    std::error_code error;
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
  std::string bytes(file && !error ? size : 0, '\0');
  if (!file || error || std::fread(bytes.data(), 1, size, file.get()) != size) throw Error("the file cannot be read");
  return bytes;
}

}  // namespace quorvel

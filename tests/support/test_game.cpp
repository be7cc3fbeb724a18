/*
 * Gives each test object a scratch folder, drives a run inside it frame by frame, and sorts what
 * the run logs into infos and problems. The folder lasts as long as the object, so files and
 * stored data carry over a restart while the run is replaced. Starting is put off until the first
 * scene or step, which leaves time to write files the run needs as it starts.
 */
#include "support/test_game.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/storage/data_folder.h"

namespace quorvel {

// `mkdtemp` replaces the six X's in place, so `folder_` holds the real path from then on.
TestGame::TestGame() : folder_(std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX") {
  if (!mkdtemp(folder_.data())) throw Error("cannot make {}", folder_);
  SetLogSink([this](LogLevel level, std::string_view message) {
    if (level == LogLevel::Info) return void(infoLines.emplace_back(message));
    problems_.push_back(fmt::format("{}: {}", level == LogLevel::Error ? "error" : "warning", message));
  });
  Restart();
}

// The sink captures `this`, so it has to be replaced before the members it writes to are
// destroyed.
TestGame::~TestGame() {
  Quit();
  SetLogSink({});
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void TestGame::Restart() {
  run_.emplace();
  started_ = false;
  DataFolder::Open(folder_ + "/data");
  Resources::SetFolders({folder_ + "/content"});
}

void TestGame::Start() {
  if (!std::exchange(started_, true)) run_->Start();
}

void TestGame::WriteFile(std::string_view fileName, std::string_view bytes) {
  const std::filesystem::path location = std::filesystem::path(folder_) / "content" / fileName;
  std::filesystem::create_directories(location.parent_path());
  std::ofstream(location, std::ios::binary) << bytes;
  Resources::SetFolders({folder_ + "/content"});
}

void TestGame::WriteScene(std::string_view name, std::string_view objects) {
  WriteFile(fmt::format("Scenes/{}.json", name), fmt::format("{{\"objects\": [{}]}}", objects));
}

void TestGame::LoadScene(std::string_view objects) {
  // A file is read only once in a run, so each further scene needs a name of its own.
  sceneCount_ = started_ ? sceneCount_ + 1 : 0;
  // One run gives "Test", "Test1", "Test2". After a restart the count is 0 again and "Test" is
  // overwritten.
  const std::string name = sceneCount_ == 0 ? "Test" : fmt::format("Test{}", sceneCount_);
  WriteScene(name, objects);
  if (!OpenScene(name)) throw Error("{}", TakeProblems().back());
}

bool TestGame::OpenScene(std::string_view name) {
  Start();
  return Scenes::LoadNow(name);
}

void TestGame::Step(int frames) {
  Start();
  for (int i = 0; i < frames; ++i) run_->Step(kFrame);
}

// The test comes before each step, so it is called up to `maxFrames` + 1 times, and once when
// `maxFrames` is 0.
bool TestGame::StepUntil(FunctionRef<bool()> test, int maxFrames) {
  for (int frame = 0; !test(); ++frame) {
    if (frame == maxFrames) return false;
    Step();
  }
  return true;
}

GameObject& TestGame::Find(std::string_view name) {
  const Handle<GameObject> found = FindObject(name, Inactive::Include);
  if (!found) throw Error("there is no object \"{}\"", name);
  return *found;
}

}  // namespace quorvel

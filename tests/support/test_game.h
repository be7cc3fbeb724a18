#pragma once

#include <optional>

#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/scene/frame.h"

namespace quorvel {

/// A headless run with scratch folders for content and data, stepped by hand. Tests and benchmarks share it.
class TestGame {
public:
  static constexpr float kFrame = 1.f / 60;

  TestGame();
  ~TestGame();

  /// Adds a file, "Props/Gate.json", that is found before the game's own content. Write databases before the first
  /// scene is loaded, since the run starts then.
  void WriteFile(std::string_view fileName, std::string_view bytes);
  /// `objects` is what stands between the brackets of `{"objects": [...]}`.
  void WriteScene(std::string_view name, std::string_view objects);
  /// Writes the scene "Test" and opens it; its components have woken but not started. Throws when it has a mistake.
  void LoadScene(std::string_view objects);
  /// Opens a scene by name at once; false when it cannot be read.
  bool OpenScene(std::string_view name);

  void Step(int frames = 1);
  void StepSeconds(float seconds) { Step(RoundToInt(seconds / kFrame)); }
  /// False when the frames run out.
  bool StepUntil(FunctionRef<bool()> test, int maxFrames = 600);

  /// Quits and begins a new run with the same files and stored data, as a new process would.
  void Restart();

  /// By name or by the end of its path, active or not. Throws when there is none.
  static GameObject& Find(std::string_view name);
  template <class T>
  static T& Find(std::string_view name) {
    return *Find(name).GetComponent<T>();
  }

  const std::string& Folder() const { return folder_; }

  /// The warnings and errors since the last call, as the program would print them.
  std::vector<std::string> TakeProblems() { return std::exchange(problems_, {}); }
  std::vector<std::string> infoLines;

protected:
  void Quit() { run_.reset(); }

private:
  void Start();

  std::string folder_;
  std::vector<std::string> problems_;
  std::optional<Run> run_;
  bool started_ = false;
  int sceneCount_ = 0;
};

}  // namespace quorvel

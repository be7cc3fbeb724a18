#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

/// What a script drives.
class ScriptHost {
public:
  /// Runs one frame. False, without having run one, once the run is over.
  virtual bool Step() = 0;
  /// By default a line on standard output.
  virtual void Print(std::string_view line);

protected:
  ~ScriptHost() = default;
};

/// Lines that play the game; docs/running.md lists them. Errors name the script and the line.
class Script {
public:
  /// Throws `Error` for the first malformed line, so that a slip late in a long script shows at once.
  Script(std::string name, std::string_view text);

  /// The file may be a pipe. Throws `Error`.
  static Script Load(const std::string& path);

  /// Returns at the script's end, or at the run's. Throws `Error` when a line fails.
  void Play(ScriptHost& host) const;

private:
  struct Line {
    int number;
    std::function<void(ScriptHost&)> play;
  };

  /// Takes lines off `text`, up to its end or, `inRepeat`, to an `end`. `number` counts them.
  std::vector<Line> ReadLines(std::string_view& text, int& number, bool inRepeat) const;

  std::string name_;
  std::vector<Line> lines_;
};

}  // namespace quorvel

/*
 * Reads a whole script into playable lines before the first one runs, then plays them in order
 * against a `ScriptHost`. `ReadLines` turns lines into functions and calls itself for the body of
 * a `repeat`, which plays through a `Repetition`. That is a host around the real one: the frames
 * that the body asks for pass through it, so it can count them and test the condition. `RunIsOver`
 * ends the script quietly, while an `Error` goes on to the caller with the script's name and line.
 */
#include "engine/application/script.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/application/script_commands.h"
#include "engine/base/error.h"
#include "engine/base/function_ref.h"
#include "engine/base/log.h"
#include "engine/scene/frame.h"

namespace quorvel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// 67,108,864 bytes. The limit also ends the reading of a pipe that never closes.
constexpr size_t kMaxScriptBytes = 64 << 20;

/// Plays lines over and over, and breaks off in the middle of one as soon as the wait is over.
class Repetition final : public ScriptHost {
public:
  Repetition(ScriptHost& host, const ScriptWait& wait) : host_(host), wait_(wait) {}

  void Play(FunctionRef<void(ScriptHost&)> lines) {
    try {
      // Checking before the first pass means that a condition already met plays nothing.
      for (Check();;) {
        const int before = frames_;
        lines(*this);
        // A pass that ran no frame, such as one of `print` alone, gets one here; otherwise the
        // loop would spin while the game stood still.
        if (frames_ == before && !Step()) throw RunIsOver();
      }
    } catch (const IsOver&) {
    }
  }

  bool Step() override {
    if (!host_.Step()) return false;
    ++frames_;
    Check();
    return true;
  }
  void Print(std::string_view line) override { host_.Print(line); }

private:
  struct IsOver {};

  void Check() const {
    const std::string why = wait_.obstacle();
    if (why.empty()) throw IsOver();
    // `frames_` counts across passes and grows by one between checks, so equality cannot miss the
    // limit. A condition met on the last allowed frame still counts, as it is tested first.
    if (frames_ == wait_.frames) throw Error("after {} frames {}", frames_, why);
  }

  ScriptHost& host_;
  const ScriptWait& wait_;
  int frames_ = 0;
};

}  // namespace

void ScriptHost::Print(std::string_view line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

Script::Script(std::string name, std::string_view text) : name_(std::move(name)) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // Lives outside the `try` and is counted by reference, so the handler knows which line was being
  // read.
  int number = 0;
  try {
    lines_ = ReadLines(text, number, false);
  } catch (const Error& error) {
    throw Error("{}: line {}: {}", name_, number, error.what());
  }
}

std::vector<Script::Line> Script::ReadLines(std::string_view& text, int& number, bool inRepeat) const {
  std::vector<Line> lines;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack its newline: for a final "wait 5" this would otherwise ask to cut 7
    // of 6 characters.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    // Kept apart because reading a body moves `number` on to its `end`.
    const int first = ++number;
    ScriptWords words(line);
    if (words.IsEmpty()) continue;
    if (inRepeat && words.Count() == 1 && words[0] == "end") return lines;
    if (words[0] != "repeat") {
      lines.push_back({first, ReadScriptCommand(words)});
      continue;
    }

    if (inRepeat) throw Error("one \"repeat\" cannot stand inside another");
    words.TakeOneOf({"repeat"});
    words.TakeOneOf({"until"});
    const ScriptWait wait = ReadScriptWait(words);
    words.ExpectEnd();
    // The body is read while the capture is made, so `text` then starts after the `end`.
    lines.push_back({first, [wait, body = ReadLines(text, number, true)](ScriptHost& host) {
                       Repetition(host, wait).Play([&](ScriptHost& watched) {
                         for (const Line& inner : body) inner.play(watched);
                       });
                     }});
  }
  if (inRepeat) throw Error("expected \"end\"");
  return lines;
}

Script Script::Load(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  std::string text;
  for (int c; file && (c = std::getc(file.get())) != EOF;) {
    if (text.size() == kMaxScriptBytes) throw Error("{}: the script is too long", path);
    text += static_cast<char>(c);
  }
  if (!file || std::ferror(file.get())) throw Error("{}: the script cannot be read: {}", path, std::strerror(errno));
  return Script(path, text);
}

void Script::Play(ScriptHost& host) const {
  for (const Line& line : lines_) {
    try {
      line.play(host);
    } catch (const RunIsOver&) {
      if (Run::IsQuitRequested()) LogInfo("The game quit at line {} of {}", line.number, name_);
      return;
    } catch (const Error& error) {
      throw Error("{}: line {}: {}", name_, line.number, error.what());
    }
  }
}

}  // namespace quorvel

#include "engine/application/script.h"

#include <cstdio>

#include "engine/application/script_commands.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/frame.h"

namespace quorvel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

void ScriptHost::Print(std::string_view line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

Script::Script(std::string name, std::string_view text) : name_(std::move(name)) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    try {
      if (ScriptWords words(line); !words.IsEmpty()) lines_.push_back({number, ReadScriptCommand(words)});
    } catch (const Error& error) {
      throw Error("{}: line {}: {}", name_, number, error.what());
    }
  }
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

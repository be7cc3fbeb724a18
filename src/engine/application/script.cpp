#include "engine/application/script.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/application/script_commands.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/frame.h"

namespace quorvel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kMaxScriptBytes = 64 << 20;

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

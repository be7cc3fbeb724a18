/*
 * Turns the program's arguments into the `LaunchOptions` of one run. `ParseCommandLine` sets the
 * defaults, registers the options with CLI11 and then parses; the callbacks write into the local
 * `options` as their option is met. Numbers, sizes and the platform go through the helpers above
 * it, which throw an `Error` that names the option. CLI11's own errors become an `Error` as well,
 * so that a caller has one type to catch.
 */
#include "app/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <charconv>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/storage/data_folder.h"

namespace quorvel {
namespace {

/// CLI11's own conversion would read "010" as 8 and let numbers that are too large wrap round.
template <class T>
T ParseCount(std::string_view option, const std::string& text) {
  T count{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // `from_chars` stops at the first character that is no digit, so "12a" leaves `end` at the "a"
  // and is refused. The test for a minus is needed for signed types, where "-5" would parse.
  if (error != std::errc() || *end != '\0' || text.starts_with('-')) {
    throw Error("{}: expected a whole number from 0 to {}, not \"{}\"", option, std::numeric_limits<T>::max(), text);
  }
  return count;
}

Resolution ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  const int width = ParseInt(text.substr(0, cross)).value_or(0);
  // Without an "x" the height becomes 0, which the range test below refuses: "1280" gives 1280 and
  // 0, whereas "1280x720" gives both sides.
  const int height = cross == text.npos ? 0 : ParseInt(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < 1 || std::max(width, height) > Screen::kMaxSide) {
    throw Error("--size: expected WIDTHxHEIGHT, each from 1 to {}, not \"{}\"", Screen::kMaxSide, text);
  }
  return {width, height};
}

Platform ParsePlatform(std::string_view text) {
  if (text != "desktop" && text != "mobile") throw Error("--platform: expected desktop or mobile, not \"{}\"", text);
  return text == "mobile" ? Platform::Mobile : Platform::Desktop;
}

}  // namespace

std::optional<LaunchOptions> ParseCommandLine(int argc, const char* const* argv) {
  LaunchOptions options{.title = "Quorvel", .scene = "Login", .dataFolder = DataFolder::UserDefault()};

  CLI::App app("Quorvel, a 3D action game.", "quorvel");
  using Text = const std::string&;
  const auto add = [&app](const char* name, const char* value, const char* help, std::function<void(Text)> take) {
    const auto takeUnlessEmpty = [=](Text text) {
      if (text.empty()) throw Error("{}: expected {}, not an empty text", name, value);
      take(text);
    };
    // `trigger_on_parse` hands over each occurrence at once: a repeated --content adds its folders
    // in the order given, and a repeated --scene keeps the last.
    app.add_option_function<std::string>(name, takeUnlessEmpty, help)->type_name(value)->trigger_on_parse();
  };
  add("--scene", "NAME", "The scene to start in (Login)", [&](Text text) { options.scene = text; });
  add("--content", "DIR", "A folder to search before the game's own content; may be repeated", [&](Text text) {
    // `ExistingDirectory` returns an empty string for a folder that exists, and a message
    // otherwise.
    if (!CLI::ExistingDirectory(text).empty()) throw Error("--content: \"{}\" is not a folder", text);
    options.contentFolders.push_back(text);
  });
  add("--data-dir", "DIR", "Holds everything the game writes", [&](Text text) { options.dataFolder = text; });
  add("--platform", "desktop|mobile", "On mobile the mouse stands for a finger",
      [&](Text text) { options.platform = ParsePlatform(text); });
  add("--size", "WxH", "The window in pixels for this run (else the graphics options)",
      [&](Text text) { options.size = ParseSize(text); });
  app.add_flag("--headless", options.headless, "Run without a display and a sound card");
  add("--script", "FILE", "Play this script, then end", [&](Text text) { options.scriptFile = text; });
  add("--frames", "N", "End after N frames",
      [&](Text text) { options.frames = ParseCount<std::int64_t>("--frames", text); });
  add("--seed", "N", "Seeds all chance", [&](Text text) { options.seed = ParseCount<std::uint64_t>("--seed", text); });

  // `CallForHelp` derives from `ParseError`, so its handler has to stand first, or --help would
  // end as an error.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", app.help());
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw Error("{} (see --help)", error.what());
  }
  return options;
}

}  // namespace quorvel

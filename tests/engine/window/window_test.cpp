#include "engine/window/window.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/window/cursor.h"
#include "support/game_test.h"

extern char** environ;

namespace quorvel {
namespace {

constexpr Resolution kDisplay{1600, 900};

/// A bare X server of this process's own, without a window manager.
class VirtualDisplay {
public:
  VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) return;
    const std::string fd = std::to_string(ends[1]);
    const std::string screen = std::to_string(kDisplay.width) + "x" + std::to_string(kDisplay.height) + "x24";
    const std::array<const char*, 10> arguments{"Xvfb",         "-displayfd", fd.c_str(), "-screen",    "0",
                                                screen.c_str(), "-nolisten",  "tcp",      "-terminate", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char**>(arguments.data()), environ) != 0)
      server_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    // The server writes its number once it takes connections, and nothing when it cannot start.
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) number_ += digit;
    close(ends[0]);
  }
  ~VirtualDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

  /// Empty when there is none.
  std::string Name() const { return number_.empty() ? "" : ":" + number_; }

private:
  pid_t server_ = 0;
  std::string number_;
};

/// Opens the window on a display of its own. Returns how many checks failed, each of which is a line on
/// standard error.
int CheckWhatTheWindowShows() {
  const VirtualDisplay display;
  if (display.Name().empty()) return 1;
  setenv("DISPLAY", display.Name().c_str(), 1);
  Screen::SetResolution({640, 480}, false);
  if (!Window::Open("Test")) return 1;
  int failures = 0;
  const auto check = [&failures](bool holds, const char* what) {
    if (!holds) std::fprintf(stderr, "not so: %s\n", what);
    failures += !holds;
  };
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  const auto size = [window] {
    Window::PumpEvents();
    Resolution shown;
    SDL_GetWindowSize(window, &shown.width, &shown.height);
    return shown;
  };
  check(size() == Resolution{640, 480}, "the window opens at the screen's size");
  Screen::SetResolution({800, 600}, false);
  check(size() == Resolution{800, 600}, "a new resolution resizes the window");
  Screen::SetResolution({800, 600}, true);
  check(size() == kDisplay && SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP,
        "full screen covers the display");
  Screen::SetResolution({800, 600}, false);
  check(size() == Resolution{800, 600}, "leaving full screen restores the resolution");

  // A bare X server cannot wait for the display, so the vertical sync is not seen here.
  Cursor::SetVisible(false);
  size();
  check(SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE, "a hidden cursor is hidden");
  Cursor::SetVisible(true);
  Cursor::SetLockMode(CursorLockMode::Locked);
  size();
  check(SDL_GetRelativeMouseMode() == SDL_TRUE, "a locked cursor holds the pointer");
  Cursor::SetLockMode(CursorLockMode::None);
  size();
  check(SDL_GetRelativeMouseMode() == SDL_FALSE, "an unlocked cursor lets the pointer go");
  const std::array<std::uint8_t, 4 * 4 * 4> pixels{};
  Cursor::SetImage(pixels, 4, {1, 1});
  size();
  check(SDL_GetCursor() != SDL_GetDefaultCursor(), "the game's cursor image is shown");
  Cursor::ResetImage();
  size();
  check(SDL_GetCursor() == SDL_GetDefaultCursor(), "the system's cursor comes back");
  Window::Close();
  return failures;
}

TEST(WindowTest, TheWindowFollowsTheScreenAndTheCursorOnARealDisplay) {
  if (std::system("command -v Xvfb > /dev/null") != 0) GTEST_SKIP() << "no X server to start";
  // The window belongs to the process, so it opens in another, which starts the server too.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(CheckWhatTheWindowShows()), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace quorvel

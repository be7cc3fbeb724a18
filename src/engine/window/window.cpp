/*
 * Owns the SDL window and its OpenGL ES context and keeps them in step with the engine.
 * `PumpEvents` first applies what `Screen`, the keyboard requests and `Cursor` want, then drains
 * SDL's events into `Screen` and `InputQueue`. Where `Open` finds no display, `MakeContextCurrent`
 * can still create a hidden window to draw with; `shown` stays false then, which turns pumping and
 * presenting into no-ops.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/input/input_queue.h"
#include "engine/window/cursor.h"
#include "engine/window/device_events.h"

namespace quorvel {
namespace {

struct NativeWindow {
  SDL_Window* handle = nullptr;
  SDL_GLContext context = nullptr;
  // A handle alone does not tell, since the hidden window has one too.
  bool shown = false;

  // What was last asked of the window, so that only changes are passed on.
  Resolution resolution;
  bool fullScreen = false;
  // `Present` clamps to 0 and above, so -1 makes its first call set the interval.
  int swapInterval = -1;
  bool keyboardShown = false;

  bool keyboardRequested = false;
};

NativeWindow window;

bool CreateWithContext(const char* title, Uint32 flags) {
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  // Noted here so that the first `FollowScreen` sees no change to pass on.
  window.resolution = Screen::GetResolution();
  window.handle = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                                   Screen::Height(), SDL_WINDOW_OPENGL | flags);
  if (window.handle) window.context = SDL_GL_CreateContext(window.handle);
  return window.context != nullptr;
}

/// Going full screen only asks the window manager for this, and a bare X server has none.
void CoverDisplay() {
  SDL_Rect display;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window.handle), &display) != 0) return;
  SDL_SetWindowSize(window.handle, display.w, display.h);
  SDL_SetWindowPosition(window.handle, display.x, display.y);
}

void FollowScreen() {
  const Resolution wanted = Screen::GetResolution();
  if (Screen::IsFullScreen() != window.fullScreen || wanted != window.resolution) {
    // Done only on entering full screen. A new size while already there is just recorded, because
    // the picture is stretched over the display anyway.
    if (Screen::IsFullScreen() && !window.fullScreen) CoverDisplay();
    window.fullScreen = Screen::IsFullScreen();
    window.resolution = wanted;
    SDL_SetWindowFullscreen(window.handle, window.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The window's size is set after leaving full screen, when the window has a size of its own
    // again.
    if (!window.fullScreen) SDL_SetWindowSize(window.handle, wanted.width, wanted.height);
  }
}

void FollowKeyboardRequest() {
  // Reading the request also clears it, so the keyboard goes away at the first pump that finds no
  // new request.
  const bool wanted = std::exchange(window.keyboardRequested, false);
  if (!SDL_HasScreenKeyboardSupport() || std::exchange(window.keyboardShown, wanted) == wanted) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void OnWindowEvent(const SDL_WindowEvent& event) {
  // Keys let go while another window has the focus are not reported here and would otherwise stay
  // down.
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) InputQueue::ReleaseAll();
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED && !window.fullScreen) {
    Screen::SetResolution(Window::DrawableSize(), false);
    // Read back from `Screen`, which may have refused the size. Without this, the next
    // `FollowScreen` would take the player's resize for a difference and undo it.
    window.resolution = Screen::GetResolution();
  }
}

}  // namespace

bool Window::Open(const char* title) {
  // The input layer makes a pointer of a finger itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Probing for a display that is not there makes its client library write to the log.
  const bool mayHaveDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER") ||
                              std::string_view(SDL_GetPlatform()) != "Linux";
  if (!mayHaveDisplay || SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  // These drivers start without a display, so they count as none. SDL is shut down again, which
  // lets `MakeContextCurrent` start it afresh.
  if (const std::string_view driver = SDL_GetCurrentVideoDriver(); driver == "offscreen" || driver == "dummy") {
    Close();
    return false;
  }

  if (!CreateWithContext(title, SDL_WINDOW_RESIZABLE)) throw Error("Cannot open the window: {}", SDL_GetError());
  window.shown = true;
  if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.handle), &mode) == 0) {
    Screen::SetDisplayResolution({mode.w, mode.h});
  }
  return true;
}

void Window::Close() {
  if (window.context) SDL_GL_DeleteContext(window.context);
  if (window.handle) SDL_DestroyWindow(window.handle);
  // Back to the defaults, including the swap interval of -1, so that a later window gets all its
  // settings anew.
  window = {};
  SDL_Quit();
}

bool Window::IsShown() { return window.shown; }

bool Window::MakeContextCurrent() {
  // SDL makes a context current on the thread that creates it, so an existing one needs no further
  // call there.
  if (window.context) return true;
  // Nothing pumps the events of a hidden window, so a signal that became one would be lost.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The override priority makes this win over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO) == 0 && CreateWithContext("", SDL_WINDOW_HIDDEN)) return true;
  LogError("Cannot draw without a display: {}", SDL_GetError());
  Close();
  return false;
}

Resolution Window::DrawableSize() {
  Resolution size = Screen::GetResolution();
  if (window.shown) SDL_GL_GetDrawableSize(window.handle, &size.width, &size.height);
  return size;
}

bool Window::PumpEvents() {
  if (!window.shown) return true;
  // These go before the polling, because a resize event handled below overwrites the size in
  // `Screen`.
  FollowScreen();
  FollowKeyboardRequest();
  Cursor::ApplyTo(window.handle);

  bool staysOpen = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // The loop goes on after a quit, so the remaining events are still delivered.
    if (event.type == SDL_QUIT) staysOpen = false;
    if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window);
    int width, height;
    // Asked again for each event, since a resize in the same batch changes what later mouse
    // positions are measured against.
    SDL_GetWindowSize(window.handle, &width, &height);
    QueueDeviceEvent(event, Vector2(width, height));
  }
  return staysOpen;
}

void Window::RequestKeyboard() { window.keyboardRequested = true; }

void Window::Present(int vSyncCount) {
  if (!window.shown) return;
  if (const int interval = Clamp(vSyncCount, 0, 4); interval != window.swapInterval) {
    window.swapInterval = interval;
    SDL_GL_SetSwapInterval(interval);
  }
  SDL_GL_SwapWindow(window.handle);
}

void OpenUrl(const std::string& url) {
  const std::string lower = ToLower(url);
  if (!lower.starts_with("https://") && !lower.starts_with("http://") && !lower.starts_with("mailto:")) {
    LogError("Cannot open \"{}\": only web and mail addresses are opened", url);
  } else if (!window.shown) {
    LogInfo("Open {}", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    LogError("Cannot open \"{}\": {}", url, SDL_GetError());
  }
}

}  // namespace quorvel

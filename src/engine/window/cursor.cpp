/*
 * Records what the game wants of the mouse cursor and hands it to SDL later. The setters change
 * only the shared state, apart from a mouse move on locking, and ApplyTo carries that state to the
 * window. Lock mode and image are passed on only after a change, visibility on each call.
 */
#include "engine/window/cursor.h"

#include <SDL_events.h>

#include <vector>

#include "engine/base/per_run.h"
#include "engine/input/input_queue.h"
#include "engine/window/screen.h"

namespace quorvel {
namespace {

constexpr int kBytesPerPixel = 4;

struct CursorState {
  bool visible = true;
  CursorLockMode lockMode = CursorLockMode::None;
  // The mode last given to SDL, which differs from lockMode while a phone is pretended.
  CursorLockMode appliedLockMode = CursorLockMode::None;

  std::vector<std::uint8_t> pixels;
  int width = 0;
  Vector2 hotspot;
  bool imageChanged = false;
};

PerRun<CursorState> cursor;

/// Null when the game has set no image, or the system cannot show it.
SDL_Cursor* CreateCursor() {
  if (!Cursor::HasImage()) return nullptr;
  const int pitch = cursor->width * kBytesPerPixel;
  // The height follows from the byte count: 4096 bytes at a width of 32 make 32 rows.
  const int height = static_cast<int>(cursor->pixels.size()) / pitch;
  // The surface borrows the pixels, so they must stay in place until it is freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(cursor->pixels.data(), cursor->width, height, 32, pitch,
                                                            SDL_PIXELFORMAT_RGBA32);
  // SDL refuses a hotspot outside the image, so it is moved to the nearest pixel inside.
  SDL_Cursor* created = SDL_CreateColorCursor(surface, Clamp(RoundToInt(cursor->hotspot.x), 0, cursor->width - 1),
                                              Clamp(RoundToInt(cursor->hotspot.y), 0, height - 1));
  SDL_FreeSurface(surface);
  return created;
}

}  // namespace

bool Cursor::IsVisible() { return cursor->visible; }
void Cursor::SetVisible(bool visible) { cursor->visible = visible; }

CursorLockMode Cursor::GetLockMode() { return cursor->lockMode; }

void Cursor::SetLockMode(CursorLockMode mode) {
  // Only the change to Locked moves the mouse to the middle of the screen; asking again while
  // locked does not.
  if (mode == CursorLockMode::Locked && cursor->lockMode != mode)
    InputQueue::MoveMouse(Screen::Size() / 2.f, Vector2());
  cursor->lockMode = mode;
}

void Cursor::SetImage(std::span<const std::uint8_t> pixels, int width, Vector2 hotspot) {
  // Copied, so the caller's pixels need not last. An empty span or a width of 0 goes back to the
  // default cursor.
  cursor->pixels.assign(pixels.begin(), pixels.end());
  cursor->width = width;
  cursor->hotspot = hotspot;
  cursor->imageChanged = true;
}

bool Cursor::HasImage() { return cursor->width > 0 && !cursor->pixels.empty(); }

void Cursor::ApplyTo(SDL_Window* window) {
  SDL_ShowCursor(cursor->visible ? SDL_ENABLE : SDL_DISABLE);
  // The mouse stands for a finger on a pretended phone, which has no cursor to lock.
  if (const CursorLockMode mode = Input::IsMobile() ? CursorLockMode::None : cursor->lockMode;
      mode != cursor->appliedLockMode) {
    cursor->appliedLockMode = mode;
    SDL_SetRelativeMouseMode(mode == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowMouseGrab(window, mode == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
  }
  if (cursor->imageChanged) {
    cursor->imageChanged = false;
    // Freeing the cursor in use brings the default one back, which itself is never freed.
    SDL_FreeCursor(SDL_GetCursor());
    // Without an image this passes null, which merely makes SDL redraw, so the default cursor
    // stays.
    SDL_SetCursor(CreateCursor());
  }
}

}  // namespace quorvel

/*
 * Opens an SDL window with an OpenGL ES 3 context and keeps the host's window state in step with
 * it. Two measures are in use: size() counts window units, pixels() what is drawn into, and
 * toCanvas leads from shares of the window to the game's canvas. On reconcile, requests are
 * carried out first and the window is read back afterwards, so the state tells what was granted
 * and not what was asked.
 */
#include "platform/display.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "runtime/error.h"
#include "runtime/letterbox.h"

namespace platform {
namespace {

// Set before SDL starts and not cleared again, since the leak check comes at the end of the
// process.
bool driversLoaded = false;

constexpr rt::Size firstSize{1280, 720};
constexpr rt::Size leastSize{320, 180};

/// Left to itself SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER overrides this.
std::string visibleDrivers() {
  // SDL tries the names from left to right. With both variables set the list is
  // "x11,wayland,kmsdrm"; with neither, only kmsdrm is left.
  return fmt::format("{}{}kmsdrm", SDL_getenv("DISPLAY") ? "x11," : "",
                     SDL_getenv("WAYLAND_DISPLAY") ? "wayland," : "");
}

void centre(SDL_Window* window, rt::Size size, int screen) {
  SDL_SetWindowSize(window, size.width, size.height);
  // The macro packs the screen's index into the coordinate. The size is set first, so that the
  // centring reckons with the new one.
  const auto middle = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(screen));
  SDL_SetWindowPosition(window, middle, middle);
}

/// On a bare X server nobody grants the full screen, though SDL draws as if it had been.
bool mayLackWindowManager(SDL_Window* window) {
  int titleBar = 0;
  SDL_GetWindowBordersSize(window, &titleBar, nullptr, nullptr, nullptr);
  return titleBar == 0 && SDL_GetCurrentVideoDriver() == std::string_view("x11");
}

}  // namespace

/// The leak sanitizer asks this. Graphics drivers keep memory to the end, and are unloaded before it
/// looks, so it cannot tell their blocks from ours.
extern "C" int __lsan_is_turned_off() { return driversLoaded; }

Display Display::open(const std::string& title) { return {title, firstSize, true}; }
Display Display::headless(rt::Size size) { return {"", size, false}; }

Display::Video::Video(bool shown) {
  driversLoaded = true;
  if (shown) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers().c_str());
  } else {
    // The override priority beats SDL_VIDEODRIVER, so that a headless run stays off the desktop
    // whatever the environment says.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise an interrupt becomes a request to close a window that nobody watches.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
  // The destructor does not run for a constructor that throws, so SDL is shut down by hand.
  SDL_Quit();
  throw rt::FatalError("There is no display. Start the game from a desktop, or set DISPLAY to one.");
}

Display::Video::~Video() { SDL_Quit(); }

void Display::Close::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

Display::Display(const std::string& title, rt::Size size, bool shown)
    : video_(shown), context_(nullptr, SDL_GL_DeleteContext) {
  // SDL reads these attributes when it creates the window and the context, so they have to come
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                 size.height,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  // A window that could not be made ends here too, because the context then stays empty.
  if (!context_)
    throw rt::FatalError(fmt::format(
        "OpenGL ES 3 is not available ({}). Install your graphics driver, or libgl1-mesa-dri and libegl1.",
        SDL_GetError()));
  // A headless display needs no least size, and does not wait for a screen's refresh.
  if (!shown) return;
  SDL_SetWindowMinimumSize(window_.get(), leastSize.width, leastSize.height);
  SDL_GL_SetSwapInterval(1);
}

rt::Size Display::pixels() const {
  rt::Size found;
  SDL_GL_GetDrawableSize(window_.get(), &found.width, &found.height);
  return {std::max(found.width, 1), std::max(found.height, 1)};
}

rt::Size Display::size() const {
  rt::Size found;
  SDL_GetWindowSize(window_.get(), &found.width, &found.height);
  return {std::max(found.width, 1), std::max(found.height, 1)};
}

bool Display::visible() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

rt::Vec Display::toCanvas(rt::Vec share, rt::Size canvas) const {
  const rt::Size screen = pixels();
  const rt::Rect shown = rt::letterbox(canvas, screen);
  // Say the canvas is 320 wide and shown 960 pixels wide from x = 160 on a screen of 1280. A share
  // of 0.5 is pixel 640, and (640 - 160) * 320 / 960 gives 160. Points on the bars fall below 0 or
  // beyond the canvas; they are not clamped.
  return {(share.x * screen.width - shown.x) * canvas.width / std::max(shown.width, 1.0),
          (share.y * screen.height - shown.y) * canvas.height / std::max(shown.height, 1.0)};
}

void Display::setIcon(Image icon) {
  const auto [width, height] = icon.size;
  // The surface only borrows the icon's pixels. SDL makes its own copy for the window, so both may
  // go afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), width, height, 32, width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

void Display::reconcile(rt::Window& state) {
  SDL_Window* window = window_.get();
  // An unknown screen is reported as a negative index, and the first screen stands in for it.
  const int screen = std::max(SDL_GetWindowDisplayIndex(window), 0);
  if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(screen, &mode) == 0) state.display = {mode.w, mode.h};

  // Each exchange clears its request, so that it is carried out once and not again every frame.
  if (std::exchange(state.requests.mode, false)) setFullscreen(state.fullscreen, screen);
  // At a display of 1920 by 1080, a request for 2560 by 1440 becomes 1920 by 1080. The least size
  // is applied last and so wins over a display that is smaller still.
  if (std::exchange(state.requests.size, false)) {
    // The size may come from a file that was written at a larger screen.
    centre(window,
           {std::max(std::min(state.size.width, state.display.width), leastSize.width),
            std::max(std::min(state.size.height, state.display.height), leastSize.height)},
           screen);
  }

  int x = 0, y = 0;
  SDL_GetWindowPosition(window, &x, &y);
  state.position = {1. * x, 1. * y};
  state.size = size();
  state.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Where a window manager may be missing, the window is also stretched over the screen by hand. The
// check of ownSize_ keeps a second request from recording the stretched size as the one to return
// to.
void Display::setFullscreen(bool on, int screen) {
  SDL_Window* window = window_.get();
  if (SDL_Rect bounds;
      on && !ownSize_ && mayLackWindowManager(window) && SDL_GetDisplayBounds(screen, &bounds) == 0) {
    ownSize_ = size();
    centre(window, {bounds.w, bounds.h}, screen);
  }
  SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Comes after full screen has been left, and empties ownSize_ so that the next stretch can
  // record a new size.
  if (!on && ownSize_) centre(window, *std::exchange(ownSize_, std::nullopt), screen);
}

void Display::present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace platform

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/image.h"
#include "runtime/window.h"

struct SDL_Window;

namespace platform {

/// The window and its OpenGL context. There can be one at a time.
class Display {
 public:
  /// Opens a window. Throws FatalError saying what to do when there is no desktop or no OpenGL ES 3.
  static Display open(const std::string& title);
  /// One of a fixed size that is never shown, and needs no desktop.
  static Display headless(rt::Size size);

  /// The size of what is drawn into, which on a dense screen is more than the window's.
  rt::Size pixels() const;
  /// The point of a letterboxed canvas that lies at a place given in shares of the window.
  rt::Vec toCanvas(rt::Vec share, rt::Size canvas) const;
  rt::Size size() const;
  /// False while the window is hidden or minimised.
  bool visible() const;

  void setIcon(Image icon);
  /// Carries out the requests for mode and size, and writes back how things stand.
  void reconcile(rt::Window& window);
  void present();

 private:
  struct Close {
    void operator()(SDL_Window* window) const;
  };

  Display(const std::string& title, rt::Size size, bool shown);
  void setFullscreen(bool on, int screen);

  /// Shuts SDL down when all else has gone.
  struct Video {
    explicit Video(bool shown);
    ~Video();
  } video_;
  std::unique_ptr<SDL_Window, Close> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::optional<rt::Size> ownSize_;  ///< What the window had before it was stretched over the screen by hand.
};

}  // namespace platform

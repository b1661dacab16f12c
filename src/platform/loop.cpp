#include "platform/loop.h"

#include <thread>
#include <utility>

#include "platform/controls.h"
#include "platform/pacer.h"
#include "platform/renderer.h"
#include "platform/speakers.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

/// How long the game may take to end by itself once its window has been closed.
constexpr int closingFrames = 2 * rt::framesPerSecond;

void saveScreenshots(const Renderer& renderer, rt::Host& host) {
  for (const std::string& file : std::exchange(host.window.requests.screenshots, {})) try {
      renderer.capture().save(file);
    } catch (const std::runtime_error& failure) {
      host.log("No screenshot: {}", failure.what());
    }
}

}  // namespace

void run(rt::Host& host, const std::string& title, rt::Sprite icon, const std::function<bool()>& runFrame) {
  const std::filesystem::path assets = host.catalog.folder();
  Display display = Display::open(title);
  display.setIcon(PackedImage(assets / host.catalog[icon].file).whole());
  Renderer renderer(display, host.catalog);
  Controls controls(display);
  Speakers speakers(assets);

  const Clock::time_point launch = Clock::now();
  Pacer pacer(launch);
  for (int framesSinceClose = 0; framesSinceClose < closingFrames;) {
    std::this_thread::sleep_until(pacer.next());
    for (int due = pacer.framesDue(Clock::now()); due > 0; --due) {
      controls.exchange(host);
      display.reconcile(host.window);
      host.milliseconds = (Clock::now() - launch) / std::chrono::milliseconds(1);
      if (!runFrame()) return;
      speakers.play(host.mixer.commands());
      framesSinceClose += host.window.closeRequested;
    }
    // Nothing is drawn that nobody can see, nor again what the window already shows.
    const bool wanted = !host.window.requests.screenshots.empty();
    const bool drawn =
        (display.visible() || wanted) && renderer.draw(host.picture, controls.takeExposure() || wanted);
    // The sounds that the frames began have been opening while it drew.
    speakers.keepUp();
    if (!drawn) continue;
    saveScreenshots(renderer, host);
    display.present();
  }
}

}  // namespace platform

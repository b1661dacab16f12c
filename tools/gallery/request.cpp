/*
 * Turns the command line into a Request and picks the rooms that its patterns name. parse() takes
 * the folder first and then flags, patterns and options with values in any order, handing each
 * option to takeOption(), which converts the value with the helpers above it. Nonsense raised on
 * the way leaves parse() with the usage text added. Patterns are only matched later, in
 * roomsAmong(), once the rooms are known.
 */
#include "gallery/request.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <sstream>

#include "arguments.h"

namespace gallery {
namespace {

using namespace arguments;

constexpr std::string_view usage = R"(usage: gallery DIR [ROOM...] [OPTION...]
Starts each room in a fitting story state and writes DIR/ROOM.png, and contact sheets DIR/sheet-N.png.
A ROOM may be a pattern such as 'comms*'. Without any, all rooms are shown.

  --plan             the whole room, with its walls, spots, hotspots and arrival points
  --effects          in place of rooms: the weather, lights, particles and screen filters
  --size WxH         of the window (1280x720)
  --day N            -1 to 16
  --time WHEN        waking, morning, mission, back, evening, night or afterDate
  --mission SITE,N   the one under way: comms, mines, colonyB, domes, terraforming or rift; 1 to 3
  --partner WHO      radove, vozi, vovera or rizodu
  --language CODE    en, es, fr or ja
  --target WHAT      desktop, handheld, touch or console
  --set KEY[=N],...  progress keys, to 1 unless a value is given
  --at X,Y           where the player stands
  --frames N         to run before the first press and after each (150)
  --confirm N        presses of the confirm key
  --press KEY,...    other presses: space, enter, escape, tab, up, down, left, right, a letter or a digit
  --every N          a picture every N frames, as DIR/ROOM-FRAME.png, following the game into other rooms)";

// Empty text gives no parts, and a separator at the end adds none: `a,b,` gives two. One in the
// middle does leave an empty part, as in `a,,b`.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

// Takes exactly two parts: `1280x720` passes, while `1280`, `1280x` and `1x2x3` are refused.
std::pair<std::string, std::string> halves(const std::string& text, char separator) {
  const std::vector<std::string> parts = split(text, separator);
  if (parts.size() != 2) refuse(text);
  return {parts[0], parts[1]};
}

std::pair<vq::Key, int> progressEntry(const std::string& text) {
  // The sign is looked for first because halves() refuses text without one. `name` alone gives 1
  // and `name=3` gives 3.
  const auto [name, value] =
      text.find('=') == text.npos ? std::pair(text, std::string("1")) : halves(text, '=');
  if (const auto key = vq::keyNamed(name)) return {*key, number(value, -1)};
  refuse(name);
}

rt::Key keyNamed(const std::string& name) {
  // Letters are raised to capitals, so `a` and `A` are the same key.
  if (name.size() == 1 && std::isalnum(name[0])) return rt::keyOf(static_cast<char>(std::toupper(name[0])));
  if (name == "space") return rt::Key::space;
  if (name == "enter") return rt::Key::enter;
  if (name == "escape") return rt::Key::escape;
  if (name == "tab") return rt::Key::tab;
  // choice() is given only the first key, so the names have to stay in the order of the keys from
  // `left` on. The same goes for the times of day, from `waking`.
  return choice(name, {"left", "up", "right", "down"}, rt::Key::left);
}

void takeOption(Request& request, std::string_view option, const std::string& value) {
  if (option == "--size") {
    const auto [width, height] = halves(value, 'x');
    request.size = {number(width, 320, 4096), number(height, 180, 4096)};
  } else if (option == "--day") {
    request.day = number(value, -1, 16);
  } else if (option == "--time") {
    request.time = choice(value, {"waking", "morning", "mission", "back", "evening", "night", "afterDate"},
                          vq::DayTime::waking);
  } else if (option == "--mission") {
    const auto [site, count] = halves(value, ',');
    // Missions are counted from 1 on the command line and from 0 in the request, so `comms,1` is
    // stored as 0.
    request.mission = {choice<vq::Site>(site, {"comms", "mines", "colonyB", "domes", "terraforming", "rift"}),
                       number(count, 1, vq::missionColumns) - 1};
  } else if (option == "--partner") {
    request.partner = choice<vq::Partner>(value, {"radove", "vozi", "vovera", "rizodu"});
  } else if (option == "--language") {
    request.language = choice<vq::Language>(value, {"en", "es", "fr", "ja"});
  } else if (option == "--target") {
    request.target = choice<vq::Target>(value, {"desktop", "handheld", "touch", "console"});
  } else if (option == "--set") {
    // Adds to the keys of an earlier --set, where most options replace their former value.
    for (const std::string& entry : split(value, ',')) request.keys.push_back(progressEntry(entry));
  } else if (option == "--at") {
    const auto [x, y] = halves(value, ',');
    // The factor turns whole numbers into doubles, since braces do not allow an int variable to be
    // narrowed into one.
    request.at = {1. * number(x), 1. * number(y)};
  } else if (option == "--frames") {
    request.frames = number(value, 1);
  } else if (option == "--confirm") {
    // Confirms and other presses share one list in the order given: `--confirm 2 --press tab`
    // confirms twice and then presses tab.
    request.presses.insert(request.presses.end(), static_cast<std::size_t>(number(value)), vq::xKey);
  } else if (option == "--press") {
    for (const std::string& name : split(value, ',')) request.presses.push_back(keyNamed(name));
  } else if (option == "--every") {
    request.every = number(value, 1);
  } else {
    refuse(option);
  }
}

}  // namespace

Request Request::parse(std::span<char*> arguments) try {
  // The folder must come first, so a leading option such as `--help` brings up the usage. This is
  // no Nonsense, so the handler below does not add the usage a second time.
  if (arguments.empty() || arguments[0][0] == '-') throw std::invalid_argument(std::string(usage));
  Request request;
  request.folder = arguments[0];
  // An option moves `i` on to its value, whatever that looks like, so `--day -1` works. An option
  // at the very end has no value and is refused. A word with a single dash counts as a pattern.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string word = arguments[i];
    if (word == "--plan")
      request.plan = true;
    else if (word == "--effects")
      request.effects = true;
    else if (!word.starts_with("--"))
      request.patterns.push_back(word);
    else if (++i < arguments.size())
      takeOption(request, word, arguments[i]);
    else
      refuse(word);
  }
  if (request.patterns.empty()) request.patterns = {"*"};
  return request;
} catch (const Nonsense& nonsense) {
  throw nonsense.with(usage);
}

std::vector<vq::Room> Request::roomsAmong(const vq::Rooms& rooms) const {
  std::vector<vq::Room> chosen;
  for (const std::string& pattern : patterns) {
    // Every pattern has to add a room of its own accord, or it is named in the error. Rooms come
    // in the order of the patterns, and one that two patterns match is chosen twice.
    const std::size_t before = chosen.size();
    for (const auto& [room, definition] : rooms.all())
      if (fnmatch(pattern.c_str(), std::string(nameOf(room)).c_str(), 0) == 0) chosen.push_back(room);
    if (chosen.size() == before) throw std::invalid_argument(fmt::format("there is no room '{}'", pattern));
  }
  return chosen;
}

}  // namespace gallery

/*
 * Keeps the game's assets in tables and looks them up. Sprites, plans and fonts are keyed by
 * `numberOf` their name, and adding one returns a handle made from the stored name; sounds are
 * keyed by the name itself. `operator[]` throws FatalError when there is no entry, whereas the
 * `find` methods return a default handle or null.
 */
#include "runtime/catalog.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "runtime/error.h"

namespace rt {
namespace {

/// Returns the name as the table keeps it.
template <typename Info>
std::string_view insert(std::map<std::uint32_t, Info>& table, Info info) {
  // The entry is made empty and filled only afterwards, so that `info` still has its name for the
  // message. Adding one name twice throws too.
  const auto [entry, isNew] = table.try_emplace(numberOf(info.name));
  if (!isNew)
    throw FatalError(
        fmt::format("The assets '{}' and '{}' have the same number.", entry->second.name, info.name));
  entry->second = std::move(info);
  return entry->second.name;
}

template <typename Info, typename Sort>
const Info& lookUp(const std::map<std::uint32_t, Info>& table, Name<Sort> name, std::string_view noun) {
  const auto found = table.find(name.number());
  if (found == table.end()) throw FatalError(fmt::format("The {} '{}' is missing.", noun, name.name()));
  return found->second;
}

}  // namespace

bool PlanInfo::blocked(Vec point) const {
  if (floor.empty()) return false;
  const double x = std::floor(point.x + tolerance), y = std::floor(point.y + tolerance);
  const bool inside = x >= 0 && y >= 0 && x < size.width && y < size.height;
  // Outside the plan everything is blocked, and testing that first keeps the index within `size`:
  // in a plan 10 wide, x = 3 and y = 2 read element 23.
  return !inside || !floor[static_cast<std::size_t>(y * size.width + x)];
}

const Glyph& FontInfo::glyph(char32_t character) const {
  // Static, as the reference returned must outlive the call.
  static constexpr Glyph blank;
  auto found = glyphs.find(character);
  if (found == glyphs.end()) found = glyphs.find(U'?');
  return found == glyphs.end() ? blank : found->second;
}

Sprite Catalog::add(SpriteInfo sprite) { return Sprite{insert(sprites_, std::move(sprite))}; }
Plan Catalog::add(PlanInfo plan) { return Plan{insert(plans_, std::move(plan))}; }
Font Catalog::add(FontInfo font) { return Font{insert(fonts_, std::move(font))}; }
// A sound added under a name already there replaces the earlier one, where the other tables throw.
void Catalog::add(SoundInfo sound) { sounds_[sound.name] = sound; }

const SpriteInfo& Catalog::operator[](Sprite sprite) const { return lookUp(sprites_, sprite, "picture"); }
const PlanInfo& Catalog::operator[](Plan plan) const { return lookUp(plans_, plan, "room picture"); }
const FontInfo& Catalog::operator[](Font font) const { return lookUp(fonts_, font, "font"); }

Sprite Catalog::findSprite(std::uint32_t number) const {
  const auto found = sprites_.find(number);
  return found == sprites_.end() ? Sprite{} : Sprite{found->second.name};
}

Plan Catalog::findPlan(std::string_view name) const {
  const auto found = plans_.find(numberOf(name));
  return found == plans_.end() ? Plan{} : Plan{found->second.name};
}

const SoundInfo* Catalog::findSound(std::string_view name) const {
  const auto found = sounds_.find(name);
  return found == sounds_.end() ? nullptr : &found->second;
}

}  // namespace rt

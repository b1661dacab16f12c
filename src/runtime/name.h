#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rt {

/// The number of a name. It depends on the spelling alone, so it can be saved and never moves.
constexpr std::uint32_t numberOf(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
  return name.empty() ? 0 : hash;
}

/// Names an asset of one sort. It does not own its spelling, which is a literal or the catalog's.
template <typename Sort>
class Name {
 public:
  constexpr Name() = default;
  constexpr explicit Name(std::string_view spelling) : spelling_(spelling), number_(numberOf(spelling)) {}

  constexpr std::string_view name() const { return spelling_; }
  constexpr std::uint32_t number() const { return number_; }
  constexpr explicit operator bool() const { return number_ != 0; }
  constexpr bool operator==(const Name& other) const { return number_ == other.number_; }

 private:
  std::string_view spelling_;
  std::uint32_t number_ = 0;
};

using Sprite = Name<struct SpriteSort>;
using Plan = Name<struct PlanSort>;
using Font = Name<struct FontSort>;
using Shader = Name<struct ShaderSort>;

/// The build checks every one of these literals against the assets.
namespace literals {
consteval Sprite operator""_spr(const char* name, std::size_t size) { return Sprite{{name, size}}; }
consteval Plan operator""_plan(const char* name, std::size_t size) { return Plan{{name, size}}; }
consteval Font operator""_font(const char* name, std::size_t size) { return Font{{name, size}}; }
consteval Shader operator""_shader(const char* name, std::size_t size) { return Shader{{name, size}}; }
}  // namespace literals

}  // namespace rt

// Reads catalog.txt, which tools/bake/assets.cpp writes: one record to a line, its kind first and its
// fields after single blanks. A plan's or a font's own records follow it, and the last line is "end".

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <utility>

#include "runtime/catalog.h"
#include "runtime/error.h"

namespace rt {
namespace {

// Holds one record of lookahead: `kind_` decides which reader takes the current line, and `take`
// moves on once its fields are used up. `kind_`, `rest_` and the result of `word` are views into
// `line_`, so a name must be copied before the next line is read.
class IndexReader {
 public:
  explicit IndexReader(std::string path) : path_(std::move(path)), file_(path_) {
    if (!file_) throw FatalError(fmt::format("The asset index {} is missing.", path_));
    nextLine();
  }

  /// Reads the current record with `read` if it is of this kind.
  template <typename Read>
  bool take(std::string_view kind, Read read) {
    if (kind_ != kind) return false;
    read();
    // A field left over counts as damage, just as a missing one does in `word`.
    require(rest_.empty());
    nextLine();
    return true;
  }

  // A record that no reader takes ends the loop in `load` and lands here, so an unknown kind is
  // reported at its own line.
  void finish() const { require(kind_ == "end"); }
  bool moreFields() const { return !rest_.empty(); }

  std::string_view word() {
    const std::string_view field = rest_.substr(0, rest_.find(' '));
    require(!field.empty());
    // The last field has no blank after it, hence the minimum. Two blanks in a row give an empty
    // field, which the check above refuses.
    rest_.remove_prefix(std::min(field.size() + 1, rest_.size()));
    return field;
  }

  int whole() { return parse<int>(word()); }
  double real() { return parse<double>(word()); }
  bool flag() { return whole() != 0; }
  // Braces evaluate from left to right, so x is read before y; the arguments of a plain call would
  // have no fixed order.
  Vec vec() { return {real(), real()}; }
  Size size() { return {positive(), positive()}; }
  Rect rect() { return {real(), real(), real(), real()}; }

  int positive() {
    const int value = whole();
    require(value > 0);
    return value;
  }

  std::optional<int> optional() {
    const std::string_view field = word();
    return field == "-" ? std::nullopt : std::optional(parse<int>(field));
  }

  Sprite sprite(const Catalog& catalog) {
    const std::string_view name = word();
    // Built from the catalog's own string, as the text of the line is overwritten by the next
    // record.
    return Sprite{catalog[Sprite{name}].name};
  }

  void require(bool sound) const {
    if (!sound)
      throw FatalError(fmt::format("The asset index {} is damaged at line {}.", path_, lineNumber_));
  }

 private:
  void nextLine() {
    ++lineNumber_;
    // Running out of lines before "end" is damage, so an index that was cut short is caught here.
    require(static_cast<bool>(std::getline(file_, line_)));
    rest_ = line_;
    kind_ = word();
  }

  template <typename Number>
  Number parse(std::string_view field) const {
    Number value{};
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The number must fill the field: "12x" stops early and an int too large sets `error`, and
    // both throw.
    require(error == std::errc{} && end == field.data() + field.size());
    return value;
  }

  std::string path_;
  std::ifstream file_;
  std::string line_;
  std::string_view kind_;
  std::string_view rest_;
  int lineNumber_ = 0;
};

SpriteInfo readSprite(IndexReader& in) {
  return {.name = std::string(in.word()),
          .file = std::string(in.word()),
          .size = in.size(),
          .frames = in.positive(),
          .columns = in.positive(),
          .origin = in.vec(),
          .mask = in.rect()};
}

// The initialisers run in the order of the line's fields. `alpha` has no field and stays 1.
Layer readLayer(IndexReader& in, const Catalog& catalog) {
  return {.name = std::string(in.word()),
          .image = in.sprite(catalog),
          .depth = in.whole(),
          .offset = in.vec(),
          .speed = in.vec(),
          .parallax = in.real(),
          .tileX = in.flag(),
          .tileY = in.flag(),
          .visible = in.flag(),
          .slot = in.optional()};
}

/// Runs of blocked and of free cells, in turn.
void readFloor(IndexReader& in, PlanInfo& plan) {
  const auto cells = static_cast<std::size_t>(plan.size.width) * static_cast<std::size_t>(plan.size.height);
  // The first run is blocked and may be 0. In a plan of 4 by 2, "3 5" gives three blocked cells
  // and then five free ones, while "0 8" is free throughout.
  for (bool free = false; in.moreFields(); free = !free) {
    const auto run = static_cast<std::size_t>(in.whole());
    // Checked before the insert, so `floor` never outgrows `cells` and the subtraction cannot
    // wrap. A negative run turns into a huge unsigned number and fails here too.
    in.require(run <= cells - plan.floor.size());
    plan.floor.insert(plan.floor.end(), run, free);
  }
  in.require(plan.floor.size() == cells);
}

bool readPlan(IndexReader& in, Catalog& catalog) {
  PlanInfo plan;
  if (!in.take("plan", [&] { plan = {.name = std::string(in.word()), .size = in.size()}; })) return false;
  const auto layer = [&] { plan.layers.push_back(readLayer(in, catalog)); };
  const auto prop = [&] { plan.props.push_back({in.sprite(catalog), in.vec(), in.flag(), in.optional()}); };
  const auto spot = [&] { plan.spots.insert({std::string(in.word()), in.rect()}); };
  while (in.take("layer", layer) || in.take("prop", prop) || in.take("spot", spot)) continue;
  // The floor may be absent, but comes last: a layer after it is left untaken and fails in
  // `finish`.
  in.take("floor", [&] { readFloor(in, plan); });
  catalog.add(std::move(plan));
  return true;
}

bool readFont(IndexReader& in, Catalog& catalog) {
  FontInfo font;
  if (!in.take("font", [&] { font = {std::string(in.word()), in.sprite(catalog), in.positive(), {}}; }))
    return false;
  const auto glyph = [&] {
    // The hint at the end makes inserting cheap when characters ascend. A repeated character keeps
    // its first glyph.
    font.glyphs.insert(font.glyphs.end(), {static_cast<char32_t>(in.positive()),
                                           {in.rect(), in.vec(), in.whole(), in.positive()}});
  };
  while (in.take("glyph", glyph)) continue;
  catalog.add(std::move(font));
  return true;
}

}  // namespace

Catalog Catalog::load(const std::string& folder) {
  Catalog catalog;
  catalog.folder_ = folder;
  IndexReader in(folder + "/catalog.txt");
  const auto sprite = [&] { catalog.add(readSprite(in)); };
  const auto sound = [&] {
    catalog.add(SoundInfo{std::string(in.word()), std::string(in.word()), in.real()});
  };
  // A sprite must stand before the layers, props and fonts that name it, as they look it up while
  // being read.
  while (in.take("sprite", sprite) || in.take("sound", sound) || readPlan(in, catalog) ||
         readFont(in, catalog))
    continue;
  in.finish();
  return catalog;
}

}  // namespace rt

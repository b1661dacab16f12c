/*
 * Turns the elements of a picture into standalone SVG documents for one frame: one of paint and,
 * where needed, one of light. expand picks the lamps and runs a Writer over the content for the
 * paint. That run also notes whether it met a light shape, which decides whether a second Writer
 * makes the light. Within a Writer, write settles whether and how an element appears in the pass,
 * and tagged puts out its tag, attributes and children. Definitions are copied in on first use and
 * gathered apart from the body, so the flags and the definitions are complete only after the
 * writing.
 */
#include "bake/expand.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <set>

namespace bake {
namespace {

/// Filters misbehave at the edge of the canvas, so a picture that has any is drawn past it.
constexpr int filterBleed = 24;

// The pass can change on the way down: findLight becomes insideLight below a light shape, and
// paint for the blacked-out copy of an unlit one.
enum class Pass {
  paint,       ///< All but the light shapes.
  findLight,   ///< Only the light shapes, the unlit shapes and the groups around them.
  insideLight  ///< Everything.
};

bool among(std::string_view word, std::initializer_list<std::string_view> list) {
  return std::ranges::find(list, word) != list.end();
}

bool isPicture(const Element& e) { return among(e.tag, {"sprite", "layer", "floor", "walls"}); }
bool isGrid(const Element& e) { return among(e.tag, {"pix", "label"}); }

/// Drawn only where something refers to it.
bool isDefinition(const Element& e) {
  return among(e.tag, {"defs", "linearGradient", "radialGradient", "pattern", "mask", "clipPath", "filter",
                       "symbol", "marker", "include", "title", "desc"});
}

// These tags are written out under their own names. Pictures and grids become groups instead, and
// any other tag is an error in tagged.
bool isPlainSvg(const Element& e) {
  return isDefinition(e) || e.tag.starts_with("fe") ||
         among(e.tag, {"g", "use", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "stop",
                       "svg"});
}

/// Whether the attribute is for the bake and not for the rasteriser.
bool isOurs(const Element& e, std::string_view name) {
  // Position counts as ours on grids, where cells reads it, and on pictures, but a rect keeps its
  // x and y.
  if (among(name, {"id", "class", "on"}) || name.starts_with("data-")) return true;
  if (isGrid(e)) return among(name, {"x", "y", "key"});
  return isPicture(e) && among(name, {"x", "y", "width", "height", "origin", "mask", "frames", "soft",
                                      "depth", "parallax", "tile", "speed", "slot", "hidden"});
}

// Values are written between double quotes, so an apostrophe may stay as it is. An ampersand
// becomes "&#38;".
std::string escaped(std::string_view value) {
  std::string text;
  for (const char letter : value) {
    if (letter == '&' || letter == '<' || letter == '"')
      text += fmt::format("&#{};", static_cast<int>(letter));
    else
      text += letter;
  }
  return text;
}

/// Writes one frame of one pass.
class Writer {
 public:
  Writer(const ArtFolder& art, const SourceFile& top, int frame) : art_(art), top_(top), frame_(frame) {}

  // The body must be written first, because writing it is what fills definitions_.
  std::string write(const std::vector<const Element*>& content, Pass pass) {
    std::string body;
    for (const Element* element : content) body += write(*element, pass);
    return "<defs>" + definitions_ + "</defs>" + body;
  }

  bool castsLight() const { return castsLight_; }
  bool usesFilter() const { return usesFilter_; }

 private:
  std::string write(const Element& element, Pass pass) {
    if (!shown(element)) return {};
    if (element.hasClass("light")) {
      // Set even in the paint pass, which leaves the shape out: this is how expand learns that a
      // light document is needed.
      castsLight_ = true;
      if (pass == Pass::paint) return {};
      return "<g style=\"mix-blend-mode:screen\">" + tagged(element, Pass::insideLight) + "</g>";
    }
    if (pass == Pass::findLight && element.hasClass("unlit")) {
      // The shape blacks out what was written before it; its own lamps then shine as usual.
      return "<g style=\"filter:brightness(0)\">" + tagged(element, Pass::paint) + "</g>" +
             tagged(element, pass);
    }
    return tagged(element, pass);
  }

  std::string tagged(const Element& element, Pass pass, const std::string& id = {}) {
    if (!isPlainSvg(element) && !isPicture(element) && !isGrid(element))
      element.fail(fmt::format("<{}> cannot be drawn here", element.tag));

    std::string inside;
    // A grid's cells are not light by themselves, so findLight leaves them out. Below a light
    // shape the pass is insideLight, and they are drawn.
    if (isGrid(element) && pass != Pass::findLight)
      inside = element.tag == "pix" ? grid(element) : sign(element);
    for (const Element& child : element.children)
      if (!isDefinition(child)) inside += write(child, pass);

    std::string link;
    if (const auto href = value(element, "href"); !href.empty()) {
      if (!href.starts_with('#')) element.fail(fmt::format("'{}' must begin with #", href));
      link = define(element, href.substr(1), pass);
    }
    // This is what thins out the light document: a plain path has neither content nor link in
    // findLight and vanishes, and so does a group with nothing lit in it. A "use" goes in any pass
    // if its target draws nothing.
    if (link.empty() && (element.tag == "use" || (pass == Pass::findLight && inside.empty()))) return {};

    const std::string tag = isPlainSvg(element) ? element.tag : "g";
    std::string text = "<" + tag;
    if (!id.empty()) text += " id=\"" + id + "\"";
    if (!link.empty()) text += " href=\"#" + link + "\"";
    return text + attributes(element) + ">" + inside + "</" + tag + ">";
  }

  std::string attributes(const Element& element) {
    std::string text;
    for (const auto& [name, list] : element.attributes) {
      if (isOurs(element, name) || name == "href") continue;
      // Semicolons in other attributes separate the values of frames, but in a style they separate
      // declarations, so a style is the same in all frames.
      const std::string_view written = name == "style" ? list : ofFrame(list);
      if (written.empty()) continue;
      usesFilter_ = usesFilter_ || name == "filter";
      const bool isColour = among(name, {"fill", "stroke", "color", "stop-color", "flood-color"});
      text += fmt::format(" {}=\"{}\"", name, isColour ? colour(element, written) : linked(element, written));
    }
    return text;
  }

  std::string colour(const Element& element, std::string_view name) {
    // The palette comes first, so a palette colour wins over an SVG colour word of the same name.
    // Other names must pass the checks below, which makes a misspelt colour an error.
    if (const auto index = art_.palette().find(name)) {
      const Pixel pixel = art_.palette()[*index];
      return fmt::format("#{:02x}{:02x}{:02x}", pixel.red, pixel.green, pixel.blue);
    }
    const bool hex = name.starts_with('#') &&
                     name.find_first_not_of("0123456789abcdefABCDEF", 1) == name.npos &&
                     (name.size() == 4 || name.size() == 5 || name.size() == 7 || name.size() == 9);
    if (!hex && !name.starts_with("url(") && !name.starts_with("rgb") &&
        !among(name, {"none", "inherit", "currentColor", "transparent", "black", "white"}))
      element.fail(fmt::format("unknown colour '{}'", name));
    return linked(element, name);
  }

  /// The value with each `url(#id)` pointing at our copy of the definition.
  std::string linked(const Element& element, std::string_view written) {
    constexpr std::string_view opening = "url(#";
    const auto start = written.find(opening);
    if (start == written.npos) return escaped(written);
    const auto idStart = start + opening.size();
    const auto end = written.find(')', idStart);
    if (end == written.npos) element.fail(fmt::format("'{}' lacks its closing bracket", written));
    const std::string id = define(element, written.substr(idStart, end - idStart), Pass::paint);
    // The rest, from the closing bracket on, goes through the same steps, so a value may hold
    // several references. "url(#a) url(#b)" yields the first part with its new id, then handles ")
    // url(#b)".
    return escaped(written.substr(0, idStart)) + id + linked(element, written.substr(end));
  }

  /// Copies a definition into the document. Returns its id there, or nothing if it draws nothing.
  std::string define(const Element& user, std::string_view id, Pass pass) {
    const Element& target = resolve(user, id);
    // The pass is part of the key, because the same symbol can look different as paint and as
    // light.
    const std::pair key(&target, pass);
    if (const auto known = copies_.find(key); known != copies_.end()) return known->second;
    // Keys are never removed from underway_. A finished copy has already been returned above, so
    // meeting a known key here means that its copy is still being written, which is a cycle. The
    // growing size also numbers the copies: d1, d2 and so on.
    if (!underway_.insert(key).second) user.fail(fmt::format("'#{}' refers to itself", id));

    const std::string name = fmt::format("d{}", underway_.size());
    // Such a target may come out as nothing, or as two groups when it is unlit, so it cannot carry
    // the id itself and gets a group around it.
    const bool special = !shown(target) || target.hasClass("light") || target.hasClass("unlit");
    std::string copy = special ? write(target, pass) : tagged(target, pass, name);
    if (special && !copy.empty()) copy = fmt::format("<g id=\"{}\">{}</g>", name, copy);
    definitions_ += copy;
    // An empty result is remembered too, so that a target that draws nothing is not written again.
    return copies_[key] = copy.empty() ? "" : name;
  }

  /// A file's own ids come before those that it includes, and those before its includer's.
  const Element& resolve(const Element& user, std::string_view id) const {
    // Looks first from the file that holds the reference, then from the picture's own file, so
    // included art can refer to ids that its includer supplies. Two equal ids in one file are an
    // error only once something uses them.
    for (const SourceFile* from : {user.file, &top_})
      for (const SourceFile* file : from->scope) {
        const auto [first, last] = file->ids.equal_range(id);
        if (first == last) continue;
        if (const auto second = std::next(first); second != last)
          second->second->fail(
              fmt::format("'#{}' is used, and line {} has that id too", id, first->second->line));
        return *first->second;
      }
    user.fail(fmt::format("unknown id '#{}'", id));
  }

  std::string grid(const Element& element) {
    std::string_view key = value(element, "key");
    // The grid's own key wins over the file's first one, and either may differ from frame to
    // frame. Letters that the key does not list draw nothing.
    if (key.empty()) key = ofFrame(element.file->firstKey);
    if (key.empty()) element.fail("the grid has no key, and its file has none");
    const auto rows = words(element.text);
    std::string paths;
    for (const std::string_view entry : words(key)) {
      if (entry.size() < 3 || entry[1] != ':') element.fail(fmt::format("'{}' is not letter:colour", entry));
      if (const std::string outline = cells(element, rows, entry[0]); !outline.empty())
        paths += fmt::format("<path fill=\"{}\" d=\"{}\"/>", colour(element, entry.substr(2)), outline);
    }
    return paths;
  }

  std::string sign(const Element& element) const {
    std::vector<std::string> rows(5);
    for (const char letter : element.text) {
      const auto* shape = art_.signLetter(letter);
      if (!shape && letter != ' ') element.fail(fmt::format("the sign font has no '{}'", letter));
      // The extra dot leaves an empty column after each letter, and a space makes two empty
      // columns. The path has no fill of its own and inherits that of the group around it.
      for (std::size_t y = 0; y < rows.size(); ++y) rows[y] += (shape ? (*shape)[y] : ".") + ".";
    }
    return "<path d=\"" + cells(element, {rows.begin(), rows.end()}, '#') + "\"/>";
  }

  /// Path data that covers the cells which hold the letter.
  std::string cells(const Element& element, const std::vector<std::string_view>& rows, char letter) const {
    const auto coordinate = [&](std::string_view name) {
      const std::string_view written = value(element, name);
      return written.empty() ? 0 : element.parseNumber(written);
    };
    const double left = coordinate("x");
    double y = coordinate("y");
    std::string outline;
    for (const std::string_view row : rows) {
      // Each run of equal cells becomes one rectangle: with x=10, y=5 and the letter #, the row
      // "..##.#" gives "M12 5h2v1h-2z" and "M15 5h1v1h-1z". A run that reaches the end of the row
      // finds no other letter, so its end is capped at the row's size.
      for (auto start = row.find(letter); start != row.npos;) {
        const auto end = std::min(row.find_first_not_of(letter, start), row.size());
        outline += fmt::format("M{0} {1}h{2}v1h-{2}z", left + start, y, end - start);
        start = row.find(letter, end);
      }
      ++y;
    }
    return outline;
  }

  bool shown(const Element& element) const {
    const auto ranges = element.find("on");
    // For "0-2 5" the element shows in frames 0, 1, 2 and 5. A single number is both ends of its
    // own range, and without the attribute the element shows in every frame.
    return !ranges || std::ranges::any_of(words(*ranges), [&](std::string_view range) {
      const auto ends = split(range, '-');
      return frame_ >= element.parseNumber(ends.front()) && frame_ <= element.parseNumber(ends.back());
    });
  }

  std::string_view value(const Element& element, std::string_view name) const {
    return ofFrame(element.find(name).value_or(""));
  }

  std::string_view ofFrame(std::string_view list) const {
    if (list.find(';') == list.npos) return list;
    const auto values = split(list, ';');
    // Shorter lists repeat: in frame 4, "a;b;c" gives b, as 4 % 3 is 1.
    return trimmed(values[frame_ % values.size()]);
  }

  const ArtFolder& art_;
  const SourceFile& top_;
  int frame_;
  std::string definitions_;
  std::map<std::pair<const Element*, Pass>, std::string> copies_;
  std::set<std::pair<const Element*, Pass>> underway_;
  bool castsLight_ = false;
  bool usesFilter_ = false;
};

std::string document(const std::string& content, rt::Size size, int bleed) {
  // The canvas grows on all sides while the content keeps its coordinates: 32 by 32 with a bleed
  // of 24 becomes 80 by 80, starting at -24.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="{2} {2} {0} {1}" )"
      R"(shape-rendering="crispEdges" color-interpolation-filters="sRGB">{3}</svg>)",
      size.width + 2 * bleed, size.height + 2 * bleed, -bleed, content);
}

void chooseLamps(Drawing& drawing, const Palette& palette, std::initializer_list<const Element*> candidates) {
  // The first candidate that names any lamps settles both, so the order runs from the most
  // specific to the most general. A single name serves as key and second lamp alike.
  for (const Element* element : candidates) {
    const auto names = words(element->find("data-lamps").value_or(""));
    if (names.empty()) continue;
    if (names.size() > 2) element->fail("there are only two lamps");
    for (const std::string_view name : names)
      if (!palette.hasLamp(name)) element->fail(fmt::format("unknown lamp '{}'", name));
    drawing.keyLamp = names.front();
    drawing.secondLamp = names.back();
    return;
  }
}

}  // namespace

std::string Drawing::fingerprint() const {
  // Size and bleed need no place of their own, since the paint document states them in its width,
  // height and viewBox.
  return digest(fmt::format("{} {} {}\n{}\n{}", keyLamp, secondLamp, soft, paint, light));
}

Drawing expand(const ArtFolder& art, const std::vector<const Element*>& content, const Element& lamps,
               rt::Size size, int frame) {
  // The content must not be empty. Its first element speaks for the whole drawing: its file is
  // where ids are looked up, and its flags and lamps apply to all.
  const Element& first = *content.front();
  Drawing drawing;
  drawing.size = size;
  drawing.soft = first.flag("soft");
  drawing.where = first.where();
  chooseLamps(drawing, art.palette(), {&first, &lamps, &first.file->root});

  // Each document stands alone, so each needs a Writer with its own definitions and ids.
  Writer painter(art, *first.file, frame), lighter(art, *first.file, frame);
  const std::string paint = painter.write(content, Pass::paint);
  const std::string light =
      painter.castsLight() && !drawing.soft ? lighter.write(content, Pass::findLight) : "";
  // Both documents share one bleed, even if only one of them has a filter, so that they cover the
  // same area.
  drawing.bleed = painter.usesFilter() || lighter.usesFilter() ? filterBleed : 0;
  drawing.paint = document(paint, size, drawing.bleed);
  if (!light.empty()) drawing.light = document(light, size, drawing.bleed);
  return drawing;
}

}  // namespace bake

/*
 * Reads art files into trees of elements that know their file and line, and checks attribute
 * values, throwing a SourceError that names the place. ArtFolder's load parses a file once,
 * surveys the tree for sprites, rooms, ids and includes, and keeps the result under its canonical
 * path. An include goes back through load and joins the other file's scope to its own. The survey
 * stores pointers to elements, so a tree must not change after it.
 */
#include "bake/source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace bake {
namespace {

class LineFinder {
 public:
  explicit LineFinder(std::string_view text) {
    for (auto end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) ends_.push_back(end);
  }

  int operator()(std::ptrdiff_t offset) const {
    return 1 + (std::ranges::lower_bound(ends_, offset) - ends_.begin());
  }

 private:
  std::vector<std::ptrdiff_t> ends_;
};

Element convert(pugi::xml_node node, const SourceFile& file, const LineFinder& lineAt) {
  Element element;
  element.tag = node.name();
  element.file = &file;
  element.line = lineAt(node.offset_debug());
  for (const pugi::xml_attribute attribute : node.attributes()) {
    // Both spellings become href, so an element that has the two of them fails as given twice.
    const std::string name = attribute.name() == std::string_view("xlink:href") ? "href" : attribute.name();
    if (element.find(name)) element.fail(fmt::format("'{}' is given twice", name));
    element.attributes.emplace_back(name, attribute.value());
  }
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element)
      element.children.push_back(convert(child, file, lineAt));
    else
      element.text += child.value();
  }
  return element;
}

Element parse(const SourceFile& file) {
  const std::string text = readFile(file.path);
  // Built from the very text that is parsed, so that the parser's offsets fit.
  const LineFinder lineAt(text);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result)
    throw SourceError({file.path, lineAt(result.offset)}, fmt::format("bad XML: {}", result.description()));
  return convert(document.document_element(), file, lineAt);
}

}  // namespace

// An absent attribute gives nothing, an empty one an empty view. The view points into the element
// and lasts no longer than its value.
std::optional<std::string_view> Element::find(std::string_view attribute) const {
  for (const auto& [name, value] : attributes)
    if (name == attribute) return value;
  return std::nullopt;
}

bool Element::hasClass(std::string_view name) const {
  return std::ranges::count(words(find("class").value_or("")), name) > 0;
}

Location Element::where() const { return {file->path, line}; }

void Element::fail(const std::string& what) const { throw SourceError(where(), what); }

std::string Element::required(std::string_view attribute) const {
  const auto value = find(attribute);
  if (!value || value->empty()) fail(fmt::format("<{}> needs '{}'", tag, attribute));
  return std::string(*value);
}

double Element::parseNumber(std::string_view value) const {
  value = trimmed(value);
  double number = 0;
  // The number must take up the whole word: "12px" and an empty value both fail.
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc{} || end != value.data() + value.size())
    fail(fmt::format("'{}' is not a number", value));
  return number;
}

// The fallback serves only an absent attribute; one that is present but empty fails.
double Element::number(std::string_view attribute, std::optional<double> fallback) const {
  return fallback && !find(attribute) ? *fallback : parseNumber(required(attribute));
}

int Element::whole(std::string_view attribute, std::optional<int> fallback) const {
  const double value = number(attribute, fallback);
  if (value != std::floor(value)) fail(fmt::format("'{}' must be a whole number", attribute));
  return static_cast<int>(value);
}

bool Element::flag(std::string_view attribute) const {
  const std::string_view value = find(attribute).value_or("false");
  if (value != "true" && value != "false") fail(fmt::format("'{}' must be true or false", attribute));
  return value == "true";
}

// An absent list comes back empty, whatever the count; one that is present must match it exactly.
std::vector<double> Element::numbers(std::string_view attribute, std::size_t count) const {
  std::vector<double> values;
  const auto list = find(attribute);
  if (!list) return values;
  for (const std::string_view word : words(*list)) values.push_back(parseNumber(word));
  if (values.size() != count) fail(fmt::format("'{}' takes {} numbers", attribute, count));
  return values;
}

ArtFolder::ArtFolder(const fs::path& folder) : folder_(folder), palette_(folder) {
  const std::string font = readFile(folder / "sign-font.txt");
  Location where{folder / "sign-font.txt", 0};
  for (const std::string_view line : split(font, '\n')) {
    ++where.line;
    const auto fields = words(line);
    if (fields.empty()) continue;
    if (fields.size() != 6) throw SourceError(where, "expected a letter and its five rows");
    signFont_[fields[0][0]] = {fields.begin() + 1, fields.end()};
  }
}

// The nearest folder wins. The climb ends at the root, which has no relative path.
fs::path ArtFolder::around(const fs::path& file) {
  for (fs::path folder = fs::weakly_canonical(fs::absolute(file)); folder.has_relative_path();
       folder = folder.parent_path())
    if (fs::exists(folder / "palette.gpl")) return folder;
  throw SourceError({file}, "there is no palette.gpl in any folder above");
}

const std::vector<std::string>* ArtFolder::signLetter(char letter) const {
  const auto found = signFont_.find(letter);
  return found == signFont_.end() ? nullptr : &found->second;
}

const SourceFile& ArtFolder::load(const fs::path& file) {
  const fs::path path = fs::weakly_canonical(file);
  // An entry without a source marks a file that is still loading. Meeting it again means a cycle,
  // as when A includes B and B includes A.
  const auto [entry, isNew] = files_.try_emplace(path);
  if (!isNew && !entry->second) throw SourceError({path}, "the file includes itself");
  if (!isNew) return *entry->second;
  try {
    auto source = std::make_unique<SourceFile>();
    source->path = path;
    source->scope = {source.get()};
    source->root = parse(*source);
    // Comes after the root has its final place, since the survey stores pointers to the elements
    // within it.
    survey(*source, source->root);
    entry->second = std::move(source);
  } catch (...) {
    // Without this, the empty entry would make a later load report a cycle instead of the real
    // fault.
    files_.erase(entry);
    throw;
  }
  return *entry->second;
}

void ArtFolder::survey(SourceFile& file, const Element& element) {
  if (element.tag == "include") include(file, element);
  if (element.tag == "sprite") file.sprites.push_back(&element);
  if (element.tag == "room") file.rooms.push_back(&element);
  if (element.tag == "pix" && file.firstKey.empty()) file.firstKey = element.find("key").value_or("");
  const bool drawable = element.tag != "room" && element.tag != "layer" && element.tag != "spot";
  if (const auto id = element.find("id"); id && drawable) file.ids.emplace(*id, &element);
  for (const Element& child : element.children) survey(file, child);
}

void ArtFolder::include(SourceFile& file, const Element& element) {
  const std::string href = element.required("href");
  // The art folder is tried first, then the including file's own.
  fs::path path = folder_ / href;
  if (!fs::exists(path)) path = file.path.parent_path() / href;
  if (!fs::exists(path)) element.fail(fmt::format("there is no file '{}' to include", href));
  // The loaded scope already holds what that file includes: if A includes B and B includes C, A
  // ends with A, B and C. A file reached by two ways is listed once.
  for (const SourceFile* other : load(path).scope)
    if (std::ranges::count(file.scope, other) == 0) file.scope.push_back(other);
}

}  // namespace bake

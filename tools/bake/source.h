#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/files.h"
#include "bake/palette.h"
#include "bake/problems.h"

namespace bake {

struct SourceFile;

/// An element of a picture source, as it was written.
struct Element {
  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;
  std::vector<Element> children;
  const SourceFile* file = nullptr;
  int line = 1;

  std::optional<std::string_view> find(std::string_view attribute) const;
  bool hasClass(std::string_view name) const;
  Location where() const;

  /// These throw SourceError for a value that is missing or malformed.
  std::string required(std::string_view attribute) const;
  double number(std::string_view attribute, std::optional<double> fallback = {}) const;
  int whole(std::string_view attribute, std::optional<int> fallback = {}) const;
  bool flag(std::string_view attribute) const;

  /// Empty when the attribute is absent.
  std::vector<double> numbers(std::string_view attribute, std::size_t count) const;
  double parseNumber(std::string_view value) const;

  [[noreturn]] void fail(const std::string& what) const;
};

struct SourceFile {
  fs::path path;
  Element root;
  std::vector<const SourceFile*> scope;  ///< Itself, then all that it includes, at any depth.
  std::multimap<std::string, const Element*, std::less<>> ids;
  std::vector<const Element*> sprites;
  std::vector<const Element*> rooms;
  std::string firstKey;  ///< For text grids that have none.
};

/// The art folder: its palette, its sign font, and its files, each parsed once.
class ArtFolder {
 public:
  explicit ArtFolder(const fs::path& folder);

  /// The nearest folder at or above `file` that has a palette.
  static fs::path around(const fs::path& file);

  const fs::path& path() const { return folder_; }
  const Palette& palette() const { return palette_; }

  /// The five rows of a sign letter, or null.
  const std::vector<std::string>* signLetter(char letter) const;

  const SourceFile& load(const fs::path& file);

 private:
  void survey(SourceFile& file, const Element& element);
  void include(SourceFile& file, const Element& element);

  fs::path folder_;
  Palette palette_;
  std::map<char, std::vector<std::string>> signFont_;
  std::map<fs::path, std::unique_ptr<SourceFile>> files_;  ///< Null while the file is being read.
};

}  // namespace bake

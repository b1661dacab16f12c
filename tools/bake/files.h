#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Makes the folders too. A reader never sees half a file, and an unchanged file is not touched.
void writeFile(const fs::path& file, std::string_view bytes);

/// A name beside `file` that no other thread or process is using.
fs::path scratchName(const fs::path& file);

/// In sorted order, at any depth. An empty extension matches all; a missing folder has no files.
std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension = {});

/// 32 hexadecimal digits that stand for the bytes.
std::string digest(std::string_view bytes);

/// The parts between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The runs of characters between white space.
std::vector<std::string_view> words(std::string_view text);

std::string_view trimmed(std::string_view text);

}  // namespace bake

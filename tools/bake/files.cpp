/*
 * Reads and writes whole files, lists folders and cuts up text. Writing leaves an equal file alone
 * and otherwise goes by way of a scratch file that is renamed into place. The text helpers return
 * views into the caller's bytes, so those bytes must outlive the parts.
 */
#include "bake/files.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <random>

namespace bake {
namespace {

constexpr std::string_view blanks = " \t\r\n";

}  // namespace

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": error: cannot be read");
  std::string bytes(fs::file_size(file), '\0');
  in.read(bytes.data(), std::ssize(bytes));
  return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
  if (fs::exists(file) && readFile(file) == bytes) return;
  // A bare name such as `sheet.png` has an empty parent path; made absolute, it has a folder to
  // create.
  fs::create_directories(fs::absolute(file).parent_path());
  const fs::path scratch = scratchName(file);
  std::ofstream out(scratch, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Closing comes before the check so that a failure to write out the last buffered bytes is
  // noticed too.
  out.close();
  if (!out) {
    fs::remove(scratch);
    throw std::runtime_error(file.string() + ": error: cannot be written");
  }
  // The scratch file lies in the same folder, so the rename need not cross file systems.
  fs::rename(scratch, file);
}

fs::path scratchName(const fs::path& file) {
  std::random_device random;
  return file.parent_path() / fmt::format("{:08x}{:08x}-{}", random(), random(), file.filename().string());
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
      files.push_back(entry.path());
  // A directory iterator promises no order, so sorting is what makes runs repeatable.
  std::ranges::sort(files);
  return files;
}

std::string digest(std::string_view bytes) {
  const std::unique_ptr<gchar, decltype(&g_free)> sum(
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()),
                                  bytes.size()),
      g_free);
  return sum.get();
}

// `a,,b` gives `a`, an empty part and `b`; an empty text gives one empty part, not none.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  for (auto start = text.find_first_not_of(blanks); start != text.npos;) {
    // After the last word `end` is npos: substr then stops at the end of the text, and the next
    // search finds nothing, which ends the loop.
    const auto end = text.find_first_of(blanks, start);
    found.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(blanks, end);
  }
  return found;
}

std::string_view trimmed(std::string_view text) {
  const auto start = text.find_first_not_of(blanks);
  if (start == text.npos) return {};
  return text.substr(start, text.find_last_not_of(blanks) + 1 - start);
}

}  // namespace bake

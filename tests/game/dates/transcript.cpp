/*
 * Gathers the text of several playings and writes a page or answer out only the first time it
 * occurs in a room. A repeated one is held back, and add() puts it before the next new entry so
 * that the reader sees what led there.
 */
#include "transcript.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vq::test {

// Leaves text_, words_ and written_ alone, since what counts as new is judged over all playings.
void Transcript::begin(const std::string& heading) {
  heading_ = fmt::format("\n==== {}\n", heading);
  place_.clear();
  lastPage_.clear();
  lastAnswer_.clear();
}

void Transcript::page(Room room, const Line& line) {
  constexpr std::string_view moods[] = {"normal",      "sad",        "happy", "surprised",
                                        "embarrassed", "determined", "crying"};
  words_.insert(line.text);
  const std::string entry = fmt::format("[{}] {}\n", moods[indexOf(line.emotion)], line.text);
  if (written_.emplace(room, entry).second) return add(room, entry);
  lastPage_ = "(as before) " + entry;
  // A held back answer belongs to an earlier page, so a newer repeated page drops it.
  lastAnswer_.clear();
}

void Transcript::answer(Room room, const Answers& offered, Choice taken) {
  std::string others;
  for (const Choice choice : allChoices)
    if (choice != taken && offered[slotOf(choice)].offered()) others += " / " + offered[slotOf(choice)].text;
  const std::string& said = offered[slotOf(taken)].text;
  words_.insert(said);
  // The substr drops the leading " /", so " / B / C" becomes "(not B / C)".
  const std::string entry =
      fmt::format("    > {}{}\n", said, others.empty() ? "" : "   (not" + others.substr(2) + ")");
  if (written_.emplace(room, said).second) return add(room, entry);
  lastAnswer_ = entry;
}

void Transcript::add(Room room, const std::string& line) {
  text_ += std::exchange(heading_, {});
  if (!lastPage_.empty() || place_ != nameOf(room)) text_ += fmt::format("\n-- {}\n", nameOf(room));
  place_ = nameOf(room);
  text_ += std::exchange(lastPage_, {});
  text_ += std::exchange(lastAnswer_, {});
  text_ += line;
}

void Transcript::save(const std::string& name) const {
  const char* folder = std::getenv("VQ_TRANSCRIPTS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  std::ofstream(std::filesystem::path(folder) / (name + ".txt")) << text_;
}

}  // namespace vq::test

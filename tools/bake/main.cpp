/*
 * Runs the one command that the arguments name. `run` picks it by the first word and the number of
 * arguments, and throws the usage text when nothing fits. One `Problems` object is handed to the
 * commands, and `main` prints its report to standard error and derives the exit status from it.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "bake/assets.h"
#include "bake/names.h"
#include "bake/preview.h"
#include "bake/problems.h"
#include "bake/translations.h"

namespace {

constexpr const char* usage = R"(usage:
  bake all ASSETS OUTDIR CACHE
      Bakes every source. VQ_BAKE_CACHE, when set, names another cache folder.
  bake names ASSETS CODEDIR...
      Checks that each picture, plan, font, shader and text that the code names exists.
  bake preview FILE.svg OUTDIR [ID...] [--scale N] [--plan]
      Enlarged pictures of a file's rooms, and a contact sheet of its sprites.
  bake translated TEXTS LANGUAGE
      Records the English behind each table of the language that was translated or revised since the
      last time, and lists what the language still lacks or holds out of date.
)";

bake::PreviewOptions previewOptions(std::span<const std::string> arguments) {
  bake::PreviewOptions options;
  std::vector<std::string> plain;
  // Options may stand anywhere among the plain arguments. A `--scale` at the very end has no
  // value, so it counts as a plain argument.
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    if (*argument == "--plan")
      options.plan = true;
    else if (*argument == "--scale" && argument + 1 != arguments.end())
      options.scale = std::atoi((++argument)->c_str());
    else
      plain.push_back(*argument);
  }
  // `atoi` gives 0 for a text that is no number, so `--scale big` is refused here as well.
  if (plain.size() < 2 || options.scale < 1) throw std::invalid_argument(usage);
  options.source = plain[0];
  options.output = plain[1];
  // Without ids after the file and the folder, this list is empty.
  options.ids = {plain.begin() + 2, plain.end()};
  return options;
}

void run(const std::vector<std::string>& arguments, bake::Problems& problems) {
  const std::string command = arguments.empty() ? "" : arguments[0];
  if (command == "all" && arguments.size() == 4) {
    // An empty variable counts as unset. The CACHE argument must be given even when the variable
    // replaces it, because the number of arguments is checked first.
    const char* cache = std::getenv("VQ_BAKE_CACHE");
    return bake::bakeAll(arguments[1], arguments[2], bake::Cache(cache && *cache ? cache : arguments[3]),
                         problems);
  }
  if (command == "names" && arguments.size() > 2)
    return bake::checkNames(arguments[1], {arguments.begin() + 2, arguments.end()}, problems);
  if (command == "preview") return bake::preview(previewOptions(std::span(arguments).subspan(1)), problems);
  if (command == "translated" && arguments.size() == 3) {
    // Recording comes first, so the lists below are asked for after the lock has been brought up
    // to date.
    bake::updateTranslationLock(arguments[1], arguments[2]);
    for (const std::string& fault : bake::translationFaults(arguments[1], arguments[2]))
      problems.add(std::runtime_error(fault));
    // Tables not begun are only printed, to standard output; unlike the faults above they are not
    // added to `problems`.
    const std::vector<std::string> toDo = bake::tablesNotBegun(arguments[1], arguments[2]);
    if (!toDo.empty()) fmt::print("{} tables not begun yet, first {}\n", toDo.size(), toDo.front());
    return;
  }
  throw std::invalid_argument(usage);
}

}  // namespace

int main(int argc, char** argv) {
  bake::Problems problems;
  // The program's own name is left out. With no arguments the list is empty, and `run` ends in the
  // usage text.
  problems.attempt([&] { run({argv + 1, argv + argc}, problems); });
  fmt::print(stderr, "{}", problems.report());
  return problems.any() ? EXIT_FAILURE : EXIT_SUCCESS;
}

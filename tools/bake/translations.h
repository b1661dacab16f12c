#pragma once

#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {

/// Each language of `texts` (its folders beside `en`) keeps `english.lock`: for every table it holds, a
/// digest of the English it was translated from, and one of the translation itself. A table whose
/// English has changed since is stale until its translation is revised.

/// A language that is still being written keeps this file in its folder. Until it is taken away, the
/// tables that the language has not begun are no fault; every table it has begun must be whole.
inline constexpr const char* unfinishedName = "unfinished";

/// What a language lacks or holds out of date: English cells with words in them that it does not
/// have, tables whose English changed after they were translated, and tables changed since the lock.
std::vector<std::string> translationFaults(const fs::path& texts, const std::string& language);

/// Records the English behind every table of the language that is new, or whose translation changed,
/// since the lock was last written. Tables left as they were keep what they recorded, stale or not.
void updateTranslationLock(const fs::path& texts, const std::string& language);

/// The English tables with words in them that the language holds nothing of yet.
std::vector<std::string> tablesNotBegun(const fs::path& texts, const std::string& language);

/// The languages beside English that have a folder.
std::vector<std::string> translatedLanguages(const fs::path& texts);

}  // namespace bake

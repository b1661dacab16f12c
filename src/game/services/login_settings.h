#pragma once

#include <string>

#include "game/services/interfaces.h"

namespace vq {

/// How the game first logs in to the online store.
struct LoginSettings {
  Credential loginType = Credential::exchangeCode;
  std::string toolAddress = {};     ///< Host and port of the store's login tool for developers.
  std::string toolCredential = {};  ///< The name under which that tool keeps the developer's login.
  bool scopeIncludeFriends = false;
  bool scopeIncludePresence = false;
  bool debugAuthPassword = false;  ///< Logs whether the launcher gave a code.
  bool debugParameters = false;    ///< Appends the command line, less the code, to a file.

  /// The settings that the build's options name.
  static LoginSettings ofThisBuild();
};

}  // namespace vq

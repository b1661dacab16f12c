#include "game/services/login_settings.h"

#include "game/core/build_target.h"

namespace vq {

LoginSettings LoginSettings::ofThisBuild() {
  const bool developer = BuildTarget::ofThisBuild().developer;
  LoginSettings settings{
      .loginType = Credential::VQ_LOGIN, .debugAuthPassword = developer, .debugParameters = developer};
  // Decided while compiling, so that no other build carries the credential.
  if constexpr (Credential::VQ_LOGIN == Credential::developerTool) {
    settings.toolAddress = VQ_LOGIN_TOOL;
    settings.toolCredential = VQ_LOGIN_CREDENTIAL;
  }
  return settings;
}

}  // namespace vq

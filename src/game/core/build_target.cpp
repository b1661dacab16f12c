/*
 * The build's macros expand to enumerator names, so an unknown name fails to compile.
 */
#include "game/core/build_target.h"

namespace vq {

BuildTarget BuildTarget::ofThisBuild() { return {Target::VQ_TARGET, Store::VQ_STORE, VQ_DEVELOPER != 0}; }

}  // namespace vq

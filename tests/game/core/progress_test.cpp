/*
 * Checks that an unset key is harmless and how a save's items and triggers are laid over the start
 * values.
 */
#include "game/core/progress.h"

#include <gmock/gmock.h>

namespace vq::test {
namespace {

using testing::Contains;
using testing::Pair;

TEST(ProgressMaps, AnUnsetKeyEqualsNoNumberAndRecordsNothing) {
  Progress progress;
  progress.set({}, 2);
  EXPECT_EQ(progress.lookUp({}), std::nullopt);
  // Compared with a fresh Progress, since the maps do not start out empty.
  EXPECT_EQ(progress.itemCheck(), Progress().itemCheck());
  EXPECT_EQ(progress.triggerCheck(), Progress().triggerCheck());
}

TEST(ProgressMaps, ASaveIsLaidOverTheStartValuesAndItsUnknownKeysAreKept) {
  Progress progress;
  progress.overlay({{"com_laptop", 2}, {"qtyMeds", 1e300}, {"com_tr1", 1}}, {{"com_tr3", 1}});
  EXPECT_TRUE(progress.touched("com_laptop"_key) && !progress.done("com_laptop"_key));
  // The save does not mention sys_permUnlock, so its start value must show through.
  EXPECT_TRUE(progress.allDone({"com_tr3"_key, "sys_permUnlock"_key}));
  EXPECT_FALSE(progress.touched("com_tr1"_key)) << "a trigger's name means nothing among the items";
  EXPECT_THAT(progress.itemCheck(), Contains(Pair("com_tr1", 1)));
  progress.add("qtyMeds"_key);
  // 1e300 fits no integer, so neither reading it nor adding one may wrap below zero.
  EXPECT_GT(progress["qtyMeds"_key], 0);
}

}  // namespace
}  // namespace vq::test

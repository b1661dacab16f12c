/*
 * Runs the baker on small SVG sources in a temporary folder, then checks the catalog, the pictures
 * and the problems it reports. The fixture supplies the palette and wraps each test's markup in a
 * single file, and an empty report means that the bake went through. Within a test the output
 * folder is kept from one bake to the next, and so is the cache unless another is named, which is
 * how repeated bakes are compared.
 */
#include <gmock/gmock.h>

#include "bake/assets.h"
#include "bake/names.h"
#include "runtime/catalog.h"
#include "runtime/error.h"
#include "support/folders.h"

namespace bake {
namespace {

using rt::Rect;
using testing::AllOf;
using testing::HasSubstr;

/// A folder of sources with the game's palette, and one picture file.
class Baking : public testing::Test {
 protected:
  // Copied from the real sources, so colour names such as n3 mean what they mean in the game.
  Baking() {
    for (const char* name : {"palette.gpl", "lamps.txt", "sign-font.txt"})
      folder.write(fs::path("assets/art") / name, readFile(support::sourceFolder() / "assets/art" / name));
  }

  /// The body starts on line 2. Returns the problems.
  std::string bake(const std::string& body, const char* cache = "cache") {
    // Each call replaces the whole source, so a sprite left out of the new body counts as deleted.
    folder.write("assets/art/test.svg", "<svg>\n" + body + "\n</svg>");
    Problems problems;
    problems.attempt([&] { bakeAll(folder / "assets", folder / "out", Cache(folder / cache), problems); });
    return problems.report();
  }

  static std::string dot(const std::string& id, const std::string& colour = "n3") {
    return "<sprite id='" + id + "' width='2' height='2'><rect width='1' height='1' fill='" + colour +
           "'/></sprite>";
  }

  support::TempFolder folder;
};

TEST_F(Baking, ARoomsGeometryReachesTheCatalog) {
  ASSERT_EQ(bake(R"(
    <sprite id="crate" width="8" height="8" origin="4 8" frames="2"><rect x="2;3" y="4" width="2" height="4" fill="n3"/></sprite>
    <room id="cell" width="40" height="20">
      <layer id="sky" depth="900" parallax="0.5" tile="x" width="8"><rect width="8" height="20" fill="b1"/></layer>
      <floor><rect y="10" width="40" height="10"/></floor>
      <walls><rect x="20" y="10" width="4" height="4"/></walls>
      <spot id="door" x="1" y="2" width="3" height="4"/>
      <prop sprite="crate" x="22" y="14"/>
    </room>)"),
            "");
  const rt::Catalog catalog = rt::Catalog::load(folder / "out");
  // The two frames draw from x 2 to 4 and from 3 to 5, together 2 to 5, and from y 4 to 8. Less
  // the origin of 4 and 8, that is a corner at -2, -4 and a size of 3 by 4.
  EXPECT_EQ(catalog[rt::Sprite("crate")].mask, (Rect{-2, -4, 3, 4})) << "what any frame draws on";
  const rt::PlanInfo& cell = catalog[rt::Plan("cell")];
  // The width is the layer's own, the height that of the room.
  EXPECT_EQ(catalog[cell.layers.at(0).image].size, (rt::Size{8, 20}));
  EXPECT_EQ(cell.layers[0].parallax, 0.5);
  EXPECT_EQ(cell.spots.at("door"), (Rect{1, 2, 3, 4}));
  EXPECT_EQ(cell.props.at(0).position, (rt::Vec{22, 14}));
  // The points lie right at the edges. The wall covers x 20 to 23 and y 10 to 13, so 23, 14 is
  // free just below it. The floor ends before x 40.
  for (const rt::Vec free : {rt::Vec{0, 10}, {19, 10}, {23, 14}, {39, 19}}) EXPECT_FALSE(cell.blocked(free));
  for (const rt::Vec wall : {rt::Vec{0, 9}, {20, 10}, {23, 13}, {40, 19}}) EXPECT_TRUE(cell.blocked(wall));

  const std::string index = folder.read("out/catalog.txt");
  // Half an index must be refused, not loaded as a smaller catalog.
  folder.write("out/catalog.txt", index.substr(0, index.size() / 2));
  EXPECT_THAT([&] { rt::Catalog::load(folder / "out"); },
              testing::ThrowsMessage<rt::FatalError>(HasSubstr("catalog.txt is damaged")));
}

TEST_F(Baking, OnlyWhatChangedIsBakedAgainAndTheResultIsRepeatable) {
  bake(dot("kept") + dot("changed") + dot("dropped"));
  const std::string before = folder.read("out/pictures/changed.png");
  const std::size_t entries = filesUnder(folder / "cache").size();

  bake(dot("kept") + dot("changed", "r2"));
  // Only the recoloured sprite adds an entry; the untouched one is found in the cache.
  EXPECT_EQ(filesUnder(folder / "cache").size(), entries + 1);
  EXPECT_NE(folder.read("out/pictures/changed.png"), before);
  EXPECT_FALSE(fs::exists(folder / "out/pictures/dropped.png"));

  // The original colour baked into an empty cache must give the same bytes, so nothing in the
  // picture may depend on the cache or on the sprites baked beside it.
  bake(dot("changed"), "another cache");
  EXPECT_EQ(folder.read("out/pictures/changed.png"), before);
}

TEST_F(Baking, APictureOfFewColoursKeepsAByteToThePixel) {
  ASSERT_EQ(bake(dot("few")), "");
  const std::string png = folder.read("out/pictures/few.png");
  // The header's bit depth and colour type: indexed, at eight bits, which the game reads fastest.
  ASSERT_GT(png.size(), 25u);
  // In a PNG, 8 bytes of signature, 8 of chunk length and type and 8 of width and height come
  // first, which puts the depth at 24 and the colour type at 25.
  EXPECT_EQ(png[24], 8);
  EXPECT_EQ(png[25], 3);
}

TEST_F(Baking, ABadSourceIsReportedWithItsFileAndLine) {
  const std::string sprite = "<sprite id='a' width='2' height='2'>\n",
                    room = "<room id='a' width='8' height='8'>\n";
  const std::pair<std::string, const char*> cases[] = {
      {sprite + "<rect></sprite>", "bad XML"},
      {sprite + "<rect fill='q9'/></sprite>", "unknown colour 'q9'"},
      {sprite + "<use href='#nothing'/></sprite>", "unknown id '#nothing'"},
      {"<defs><g id='g'>\n<use href='#g'/></g></defs>" + sprite + "<use href='#g'/></sprite>",
       "refers to itself"},
      {"\n<include href='absent.svg'/>" + dot("a"), "no file 'absent.svg'"},
      {dot("a") + "\n" + dot("a"), "already declared"},
      {"\n<sprite id='a' width='wide' height='2'/>", "not a number"},
      {room + "<prop sprite='ghost' x='1' y='1'/></room>", "unknown sprite 'ghost'"},
      {room + "<walls/></room>", "walls need a floor"},
  };
  for (const auto& [body, complaint] : cases)
    EXPECT_THAT(bake(body), AllOf(HasSubstr("test.svg:3: error: "), HasSubstr(complaint)));
}

TEST_F(Baking, AMisspeltNameInTheCodeIsReported) {
  // Called for the source it writes: the name check is given the assets, not the output.
  bake(dot("sprDot"));
  folder.write("assets/text/en/words.toml", "txt_yes = 'Yes'");
  folder.write("code/game/ids/rooms.inc", "ROOM(hall) ROOM(cellar)");
  // The first line is a comment in the list, and its SOUND must not be taken for an entry.
  folder.write("code/game/ids/sounds.inc", "// SOUND(name, group)\nSOUND(sndKettle, relay)");
  folder.write("code/game/ids/item_keys.inc", "KEY(kettle)");
  // The kettle is also among the item keys. Both lists share one set of names, so this one is the
  // duplicate.
  folder.write("code/game/ids/trigger_keys.inc", "KEY(cellar_tr1) KEY(kettle)");
  folder.write("code/room.cpp",
               "\"sprDot\"_spr, \"txt_yes\"_txt, \"cellar\"_room, \"cellar_tr1\"_key, \"sndKettle\"_snd\n"
               "\"sprDott\"_spr\n\"txt_no\"_txt\n\"celar\"_room \"kettle\"_key \"sndKetle\"_snd");
  Problems problems;
  checkNames(folder / "assets", {folder / "code"}, problems);
  EXPECT_THAT(problems.report(),
              AllOf(HasSubstr("room.cpp:2: error: there is no sprite 'sprDott'"), HasSubstr("room.cpp:3:"),
                    HasSubstr("room.cpp:4: error: there is no room 'celar'"),
                    HasSubstr("room.cpp:4: error: there is no sound 'sndKetle'"),
                    HasSubstr("trigger_keys.inc:1: error: the progress key 'kettle' is listed twice"),
                    testing::Not(HasSubstr("room.cpp:1:")), testing::Not(HasSubstr("'name'"))));
}

}  // namespace
}  // namespace bake

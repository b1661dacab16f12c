/*
 * Draws small scenes with the real renderer on a headless display and compares the pixels read
 * back, then looks at what the drawing cost. The Rendering fixture writes pictures into a
 * temporary folder, names them in a catalog, records commands through `draw` into `picture`, and
 * has shot() render and capture them. The later tests concern loading: what is decoded ahead, what
 * a frame waits for, what stays in memory, and when a damaged file is reported. They rely on the
 * count of textures made so far and on the bytes held for sheets.
 */
#include "platform/renderer.h"

#include <gmock/gmock.h>
#include <png.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/display.h"
#include "platform/texture_cache.h"
#include "runtime/error.h"
#include "runtime/random.h"
#include "support/folders.h"

namespace platform {
namespace {

using rt::Blend;
using rt::Colour;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Colour red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, ground{100, 150, 200};

template <typename Work>
std::chrono::duration<double> timeOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

// Two steps of tolerance in each channel absorb the rounding of blending. Alpha is not compared.
// The plus signs make the channels print as numbers instead of characters.
MATCHER_P(Is, wanted, "") {
  *result_listener << +arg.red << " " << +arg.green << " " << +arg.blue;
  return std::abs(arg.red - wanted.red) <= 2 && std::abs(arg.green - wanted.green) <= 2 &&
         std::abs(arg.blue - wanted.blue) <= 2;
}

/// A screen, a canvas and a view of 16 by 8, unless a test changes one.
class Rendering : public testing::Test {
 protected:
  // Commands go into the world unless a test turns to the overlay. A later beginWorld() starts
  // that list afresh for a new frame.
  Rendering() { draw.beginWorld(); }

  static rt::Catalog emptyCatalogIn(const support::TempFolder& folder) {
    folder.write("catalog.txt", "end\n");
    return rt::Catalog::load(folder.path());
  }

  // The picture is saved before it is named in the catalog. Its frames lie side by side in one
  // row, so the width is shared among them: 4 by 1 with two frames gives frames of 2 by 1.
  rt::Sprite addSprite(const std::string& name, const Image& sheet, int frames = 1) {
    sheet.save(assets / (name + ".png"));
    return catalog.add(
        rt::SpriteInfo{name, name + ".png", {sheet.size.width / frames, sheet.size.height}, frames, frames});
  }

  void fill(rt::Rect area, Colour colour) {
    draw.colour = colour;
    draw.rect(area);
  }

  // Draws even if nothing has changed since the last time, so the capture belongs to the picture
  // as it now stands.
  Image shot() {
    renderer.draw(picture);
    return renderer.capture();
  }

  // Built in this order because each part needs earlier ones: the catalog is read from the folder,
  // the renderer uses the display and the catalog, and `draw` records into `picture`.
  support::TempFolder assets;
  rt::Catalog catalog = emptyCatalogIn(assets);
  Display display = Display::headless({16, 8});
  Renderer renderer{display, catalog};
  rt::Picture picture{.view = {0, 0, 16, 8}, .canvas = {16, 8}};
  rt::Draw draw{catalog, picture};
};

TEST_F(Rendering, BlendsShapesAndSpritesAlike) {
  // Over a ground of 100, 150, 200, adding at a quarter gives 100 + 50, 150 + 25 and 200 + 0, and
  // adding in full stops at 255. Multiplying gives 100 * 200 / 255 = 78 and 150 * 100 / 255 = 59;
  // it takes no notice of the alpha, so both its rows are the same.
  const struct {
    Blend blend;
    double alpha;
    Colour result;
  } cases[] = {{Blend::normal, 1, {200, 100, 0}},   {Blend::normal, 0.5, {150, 125, 100}},
               {Blend::normal, 0, ground},          {Blend::add, 1, {255, 250, 200}},
               {Blend::add, 0.25, {150, 175, 200}}, {Blend::multiply, 1, {78, 59, 0}},
               {Blend::multiply, 0, {78, 59, 0}}};
  Image dot({2, 1}, {200, 100, 0});
  // A clear texel must leave the ground alone even when multiplying, which ignores the alpha given
  // to the drawing.
  dot.at(1, 0).alpha = 0;
  const rt::Sprite sprite = addSprite("dot", dot);
  // A sheet this large gets a texture of its own, unpacked while it is decoded.
  Image large({40, 30}, {200, 100, 0, 0});
  large.at(0, 0).alpha = 255;
  const rt::Sprite largeSprite = addSprite("large", large);

  for (const auto& [blend, alpha, result] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(blend) << " at " << alpha);
    draw.beginWorld();
    // Blend and alpha stay set from one frame to the next, so they are put back before the ground
    // is laid.
    draw.blend = Blend::normal;
    draw.alpha = 1;
    fill(picture.view, ground);
    draw.blend = blend;
    draw.alpha = alpha;
    fill({0, 0, 1, 1}, {200, 100, 0});
    draw.sprite(sprite, {4, 0});
    draw.sprite(largeSprite, {8, 0});
    const Image image = shot();
    EXPECT_THAT(image.at(0, 0), Is(result));
    EXPECT_THAT(image.at(4, 0), Is(result));
    EXPECT_THAT(image.at(5, 0), Is(ground)) << "under a clear texel";
    EXPECT_THAT(image.at(8, 0), Is(result));
    EXPECT_THAT(image.at(9, 0), Is(ground)) << "under a clear texel of a large sheet";
  }
}

TEST_F(Rendering, PlacesFramesMirroredTurnedAndBetweenPixels) {
  // The first frame is blue throughout and the second is red then green, so blue in the result
  // would have come from the wrong frame.
  Image sheet({4, 1}, {0, 0, 255});
  sheet.at(2, 0) = {255, 0, 0};
  sheet.at(3, 0) = {0, 255, 0};
  const rt::Sprite sprite = addSprite("pair", sheet, 2);
  picture.view.x = 100;
  // The view begins at 100, so this lies at 0.5 and comes out on the whole pixels 1 and 2. The
  // mirrored one runs left from 8, over pixels 7 and 6, and the turned one runs up from 6, over
  // rows 5 and 4.
  draw.sprite(sprite, {100.5, 0}, {.frame = 1});
  draw.sprite(sprite, {108, 2}, {.frame = 1, .scale = {-1, 1}});
  draw.sprite(sprite, {112, 6}, {.frame = 1, .angle = 90});

  const Image image = shot();
  EXPECT_THAT(image.at(0, 0), Is(rt::black)) << "the frame beside it must not bleed in";
  for (const auto& [first, second] : {std::pair(image.at(1, 0), image.at(2, 0)),
                                      {image.at(7, 2), image.at(6, 2)},
                                      {image.at(12, 5), image.at(12, 4)}}) {
    EXPECT_THAT(first, Is(red));
    EXPECT_THAT(second, Is(green));
  }
}

TEST_F(Rendering, AFrameOfOneColourLooksTheSameHoweverFarItIsStretched) {
  Image sheet({3, 1}, {200, 100, 0});
  // Differing neighbours on both sides of the frames make any bleeding visible.
  sheet.at(1, 0) = {0, 255, 0};
  sheet.at(2, 0).alpha = 128;
  const rt::Sprite sprite = addSprite("slices", sheet, 3);
  for (const Blend blend : {Blend::normal, Blend::add, Blend::multiply})
    for (rt::SpriteStyle style :
         {rt::SpriteStyle{}, {.frame = 1}, {.frame = 2}, {.tint = red}, {.alpha = 0.5}}) {
      draw.beginWorld();
      draw.blend = Blend::normal;
      fill(picture.view, ground);
      draw.blend = blend;
      draw.sprite(sprite, {}, style);
      // Stretched a thousandfold, the first pixel lies almost on the frame's edge, where smoothing
      // would mix in the texel next door. It has to match the same frame drawn at its own size.
      style.scale = {1000, 1000};
      draw.sprite(sprite, {4, 0}, style);
      const Image image = shot();
      EXPECT_THAT(image.at(4, 0), Is(image.at(0, 0)));
    }
}

TEST_F(Rendering, LetterboxesTheCanvasAndShakesOnlyTheOverlay) {
  // A square canvas on a screen of 16 by 8 fills columns 4 to 11. A unit of the view is then 4
  // pixels and 10 units of the canvas are one, so the red covers rows 0 to 3, and the green bar
  // moves from row 6 to row 7 with the shake.
  picture = {.view = {0, 0, 2, 2}, .canvas = {80, 80}, .overlayOffset = {0, 10}};
  fill({0, 0, 2, 1}, red);
  draw.beginOverlay();
  // Far wider than the canvas, to show that the overlay is cut off at the bars.
  fill({-100, 60, 300, 10}, green);

  const Image image = shot();
  EXPECT_THAT(image.at(4, 0), Is(red));
  EXPECT_THAT(image.at(11, 3), Is(red));
  EXPECT_THAT(image.at(4, 6), Is(rt::black));
  EXPECT_THAT(image.at(4, 7), Is(green));
  for (const int x : {3, 12})
    for (const int y : {0, 7}) EXPECT_THAT(image.at(x, y), Is(rt::black));
}

TEST_F(Rendering, LaysAnOverlayPictureOnTheWorldOnlyWhereItComesOutAsOverIt) {
  Image sheet({2, 1}, {0, 0, 255});
  sheet.at(0, 0) = {0, 255, 0, 128};
  const rt::Sprite glass = addSprite("glass", sheet);
  // With a view of 4 by 2 on this canvas, a pixel of the world covers 4 by 4. Scale 4 at a
  // multiple of 4 fits that grid; a position or shake of 2 falls halfway between, and scale 2 has
  // texels finer than the world's pixels.
  const struct {
    rt::Vec view, position, scale, shake;
    Blend blend;
    double alpha;
  } cases[] = {{{4, 2}, {4, 0}, {4, 4}, {}, Blend::normal, 1},
               {{4, 2}, {4, 0}, {4, 4}, {0, 4}, Blend::add, 0.5},
               {{4, 2}, {8, 4}, {4, 4}, {}, Blend::multiply, 1},
               {{4, 2}, {4, 0}, {4, 4}, {0, 2}, Blend::normal, 1},
               {{4, 2}, {2, 0}, {4, 4}, {}, Blend::normal, 0.5},
               {{4, 2}, {4, 0}, {2, 2}, {}, Blend::normal, 1},
               {{5, 2}, {3.2, 0}, {3.2, 3.2}, {}, Blend::normal, 1},
               {{4, 1}, {4, 6}, {4, 4}, {}, Blend::normal, 1}};
  for (const auto& [view, position, scale, shake, blend, alpha] : cases) {
    SCOPED_TRACE(testing::Message() << "at " << position.x << "," << position.y << " scaled " << scale.x
                                    << " shaken " << shake.y);
    // Renders the same scene twice over: once with the picture first in the overlay, where it may
    // be laid on the world, and once behind an invisible rectangle, which rules that out. The two
    // must agree in every pixel.
    const auto drawn = [&](bool afterAnother) {
      picture = {.view = {0, 0, view.x, view.y}, .canvas = {16, 8}, .overlayOffset = shake};
      draw.beginWorld();
      draw.blend = Blend::normal;
      draw.alpha = 1;
      fill(picture.view, ground);
      fill({1, 0, 1, 1}, red);
      draw.beginOverlay();
      // Something that leaves no mark before it keeps it where it was drawn.
      if (afterAnother) fill({0, 0, 1, 1}, rt::black);
      if (afterAnother) std::get<rt::RectCommand>(picture.overlay.back()).paint.alpha = 0;
      draw.blend = blend;
      draw.alpha = alpha;
      draw.sprite(glass, position, {.scale = scale});
      return shot();
    };
    const Image laid = drawn(false);
    EXPECT_TRUE(laid.pixels == drawn(true).pixels);
    // The overlay is emptied and drawn again for comparison; without this, a picture missing from
    // both renderings would pass.
    EXPECT_FALSE(laid.pixels == (picture.overlay.clear(), shot().pixels)) << "the picture is drawn";
  }
}

TEST_F(Rendering, ShadesAnEllipseFromItsCentreAndDrawsLines) {
  // The centre is at 0.5, 0.5, the middle of the first pixel, and the radius is 4. Pixel 2 lies
  // two away, halfway from red to blue, and pixel 3, 3 lies 4.2 away, outside.
  draw.ellipse({-3.5, -3.5, 8, 8}, red, blue);
  draw.colour = green;
  // A line two wide along 3 covers rows 2 and 3, and columns 8 to 11.
  draw.line({8, 3}, {12, 3}, 2);

  const Image image = shot();
  EXPECT_THAT(image.at(0, 0), Is(red));
  EXPECT_THAT(image.at(2, 0), Is(Colour{128, 0, 128}));
  EXPECT_THAT(image.at(3, 3), Is(rt::black));
  EXPECT_THAT(image.at(8, 2), Is(green));
  EXPECT_THAT(image.at(11, 3), Is(green));
  EXPECT_THAT(image.at(11, 4), Is(rt::black));
}

TEST_F(Rendering, RunsTheWorldPictureThroughAShaderIntoASurface) {
  // Each channel proves one input: red is half the world picture's red, green comes from the
  // pattern, and blue is a component of a vector. Adding 1.0 to the coordinates gives the
  // pattern's left half again only if it repeats.
  assets.write("shaders/mix.frag", R"(#version 300 es
    precision highp float;
    in vec2 uv;
    out vec4 colour;
    uniform sampler2D picture, pattern;
    uniform float share;
    uniform vec3 lift;
    void main() { colour = vec4(share * texture(picture, uv).r, texture(pattern, uv + 1.0).g, lift.z, 1.0); })");
  Image pattern({2, 1});
  pattern.at(0, 0).green = 255;
  const rt::Surface buffer{1, {16, 8}};
  fill({0, 0, 16, 4}, red);
  // The world is still rendered, to be read by the shader, but is not itself put on the screen.
  picture.presentWorld = false;
  draw.beginOverlay();
  // Drawing goes into the surface from here until the target is set back to nothing, which means
  // the canvas.
  draw.target(buffer);
  draw.surface(picture.worldSurface(), {0, 0, 8, 8},
               rt::ShaderPass{rt::Shader("mix"),
                              {{"share", {0.5}}, {"lift", {0, 0, 1}}},
                              {{"pattern", addSprite("pattern", pattern), true}}});
  draw.target({});
  // Laid down before the surface goes over it, so it stays visible only where the surface is still
  // clear.
  fill({12, 0, 4, 8}, ground);
  draw.surface(buffer, {0, 0, 16, 8});

  const Image image = shot();
  EXPECT_THAT(image.at(0, 0), Is(Colour{128, 255, 255}));
  EXPECT_THAT(image.at(7, 7), Is(blue));
  EXPECT_THAT(image.at(9, 0), Is(rt::black)) << "the world picture is not presented";
  EXPECT_THAT(image.at(13, 0), Is(ground)) << "a surface starts clear";
}

TEST_F(Rendering, KeepsALetGoSurfacesFramebufferForTheNextOfItsSizeAndClearsIt) {
  const rt::Surface first{1, {16, 8}}, second{2, {16, 8}};
  // Without `paint` the surface is used but left empty, so the ground shows through unless an
  // earlier surface's red is still in the framebuffer.
  const auto drawnThrough = [&](rt::Surface surface, bool paint) {
    draw.beginWorld();
    fill(picture.view, ground);
    draw.beginOverlay();
    draw.target(surface);
    if (paint) fill({0, 0, 16, 8}, red);
    draw.target({});
    draw.surface(surface, {0, 0, 16, 8});
    return shot().at(0, 0);
  };
  EXPECT_THAT(drawnThrough(first, true), Is(red));
  // A frame that draws into no surface.
  draw.beginWorld();
  draw.beginOverlay();
  shot();
  // The count only grows, so comparing it before and after tells whether a texture was made in
  // between.
  const auto made = gl::Texture::made();
  EXPECT_THAT(drawnThrough(second, false), Is(ground)) << "it starts clear";
  EXPECT_EQ(gl::Texture::made(), made) << "in the framebuffer that the first let go";
}

TEST_F(Rendering, HoldsNoMoreSheetsThanItsBudgetAndLoadsThemAgain) {
  const rt::Sprite first = addSprite("first", Image({1, 1}, {255, 0, 0}));
  draw.sprite(first, {});
  shot();
  for (int room = 0; room < 6; ++room) {
    draw.beginWorld();
    // At four bytes to the texel each of these takes 2 MiB, so six of them come to 12 MiB if none
    // is let go.
    draw.sprite(addSprite(std::to_string(room), Image({1024, 512})), {});
    shot();
    EXPECT_LE(renderer.sheetBytes(), TextureCache::budget);
  }
  // Laid over the last room's picture, which is still in the list; the red corner must come from
  // the first sheet again.
  draw.sprite(first, {});
  EXPECT_THAT(shot().at(0, 0), Is(red));
}

TEST_F(Rendering, AFlushKeepsTheFontsThroughItAndOverTheBudget) {
  const rt::Sprite sheet = addSprite("letters", Image({64, 64}, {255, 255, 255}));
  draw.font = catalog.add(rt::FontInfo{"plain", sheet, 8, {{U'?', {.source = {0, 0, 4, 8}, .advance = 5}}}});
  const rt::Sprite room = addSprite("room", Image({4, 4}, {0, 0, 255}));
  const auto drawBoth = [&](bool flush) {
    picture.flushTextures = flush;
    draw.beginWorld();
    draw.sprite(room, {});
    draw.beginOverlay();
    draw.text("?", {8, 0});
    return shot();
  };
  drawBoth(false);

  // Taken after a first drawing has made both textures, so that what the flush costs can be
  // counted.
  const auto made = gl::Texture::made();
  const Image image = drawBoth(true);
  EXPECT_THAT(image.at(0, 0), Is(blue));
  EXPECT_THAT(image.at(9, 1), Is(Colour{255, 255, 255}));
  EXPECT_EQ(gl::Texture::made(), made + 1) << "only the room's picture is made again";

  // Rooms that fill the budget push out everything but the letters.
  draw.beginOverlay();
  for (int other = 0; other < 6; ++other) {
    draw.beginWorld();
    draw.sprite(addSprite(std::to_string(other), Image({1024, 512})), {});
    shot();
  }
  const auto before = gl::Texture::made();
  // The one new texture is the room's picture, pushed out by the others. The letters were out of
  // sight during those rooms and are still there.
  drawBoth(false);
  EXPECT_EQ(gl::Texture::made(), before + 1);
}

TEST_F(Rendering, ReadiesEveryFontAheadOfItsFirstWordsAndKeepsOneOfWhiteInOneChannel) {
  // Its left half white, its right half white at half opacity, as the bake writes a font: in a palette.
  const std::uint8_t colours[] = {255, 255, 255, 255, 255, 255, 255, 128};
  std::uint8_t indices[64 * 32];
  // Palette entry 0 for the left 32 columns and entry 1 for the right, so `?` is cut from opaque
  // white and `!` from half-clear white.
  for (std::size_t at = 0; at < std::size(indices); ++at) indices[at] = at % 64 < 32 ? 0 : 1;
  png_image header{.version = PNG_IMAGE_VERSION,
                   .width = 64,
                   .height = 32,
                   .format = PNG_FORMAT_RGBA_COLORMAP,
                   .colormap_entries = 2};
  ASSERT_TRUE(png_image_write_to_file(&header, (assets / "letters.png").c_str(), 0, indices, 0, colours));
  const rt::Sprite letters = catalog.add(rt::SpriteInfo{"letters", "letters.png", {64, 32}, 1, 1});
  draw.font = catalog.add(rt::FontInfo{
      "plain",
      letters,
      8,
      {{U'?', {.source = {0, 0, 8, 8}, .advance = 8}}, {U'!', {.source = {32, 0, 8, 8}, .advance = 8}}}});
  fill({0, 0, 16, 8}, ground);
  shot();
  const auto before = gl::Texture::made();
  // The font is decoded in the background, so frames are drawn until its texture appears, up to a
  // limit that lets a failure end the test.
  for (int frame = 0; frame < 200 && gl::Texture::made() == before; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    shot();
  }
  ASSERT_EQ(gl::Texture::made(), before + 1) << "made while no words were shown";
  EXPECT_EQ(renderer.sheetBytes(), 64u * 32) << "at a byte to the texel";

  const auto made = gl::Texture::made();
  draw.beginOverlay();
  draw.colour = {255, 255, 255};
  draw.text("?!", {0, 0});
  const Image image = shot();
  EXPECT_EQ(gl::Texture::made(), made) << "the words only drew";
  EXPECT_THAT(image.at(1, 1), Is(Colour{255, 255, 255}));
  // Half-clear white over the ground: 100 * 127 / 255 + 128 is about 178, and likewise 203 and
  // 228.
  EXPECT_THAT(image.at(9, 1), Is(Colour{178, 203, 228}));
}

TEST_F(Rendering, KeepsWhatRoomsShareBesideFontsLargerThanTheWholeBudget) {
  // About 13 million bytes at four to the texel. If fonts counted against the budget, nothing else
  // could stay beside this one.
  const rt::Sprite letters = addSprite("letters", Image({2048, 1600}, {255, 255, 255}));
  ASSERT_GT(2048u * 1600 * 4, TextureCache::budget);
  draw.font =
      catalog.add(rt::FontInfo{"large", letters, 8, {{U'?', {.source = {0, 0, 4, 8}, .advance = 5}}}});
  const rt::Sprite shared = addSprite("shared", Image({4, 4}, {0, 0, 255}));
  const auto drawRoom = [&](bool withShared) {
    draw.beginWorld();
    if (withShared) draw.sprite(shared, {});
    draw.beginOverlay();
    draw.text("?", {8, 0});
    return shot();
  };
  drawRoom(true);
  // This is the frame in which the shared picture is out of use and could be let go.
  drawRoom(false);
  const auto made = gl::Texture::made();
  EXPECT_THAT(drawRoom(true).at(0, 0), Is(blue));
  EXPECT_EQ(gl::Texture::made(), made) << "a room without it did not push it out";
}

TEST_F(Rendering, DrawsAgainOnlyWhatWouldComeOutDifferently) {
  fill(picture.view, red);
  // With false, a picture is drawn only if it would differ from the last one, and the answer tells
  // whether it was. Without the argument it is drawn regardless.
  EXPECT_TRUE(renderer.draw(picture, false));
  EXPECT_FALSE(renderer.draw(picture, false));
  EXPECT_TRUE(renderer.draw(picture)) << "when asked to";
  EXPECT_THAT(renderer.capture().at(0, 0), Is(red));

  draw.beginWorld();
  fill(picture.view, green);
  EXPECT_TRUE(renderer.draw(picture, false));
  EXPECT_THAT(renderer.capture().at(0, 0), Is(green));

  // Drawn into itself, a surface changes at every drawing.
  const rt::Surface echo{1, {16, 8}};
  draw.beginOverlay();
  draw.alpha = 0.5;
  // The surface is shown before this frame draws into it, so it depends on earlier drawings. Equal
  // commands are therefore no proof of an equal result, and the frame may not be skipped.
  draw.surface(echo, {0, 0, 16, 8});
  draw.target(echo);
  draw.surface(picture.worldSurface(), {0, 0, 16, 8});
  draw.target({});
  renderer.draw(picture, false);
  EXPECT_TRUE(renderer.draw(picture, false));
}

TEST_F(Rendering, DecodesWhatACoverHidesWithoutDrawingIt) {
  draw.sprite(addSprite("hidden", Image({4, 4}, {0, 0, 255})), {});
  draw.sprite(addSprite("cut", Image({4, 4})), {});
  // A PNG's signature and header take 33 bytes, so the file still tells its size but breaks off
  // before its pixels are complete.
  assets.write("cut.png", assets.read("cut.png").substr(0, 50));
  draw.beginOverlay();
  // Opaque and larger than the view on every side, so that nothing of the world can show past it.
  fill({-1, -1, 18, 10}, red);
  draw.sprite(addSprite("seen", Image({2, 2}, {0, 255, 0})), {});
  // Frames enough for the damaged picture to have failed on the loader's threads while it is covered.
  for (int frame = 0; frame < 20; ++frame) {
    ASSERT_NO_THROW(shot()) << "a picture that nobody sees yet is not reported";
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const Image image = shot();
  EXPECT_THAT(image.at(0, 0), Is(green));
  EXPECT_THAT(image.at(3, 3), Is(red));
  EXPECT_GE(renderer.sheetBytes(), 16u * 3) << "the hidden pictures are decoded all the same";

  // Taking the cover away makes the damaged picture visible, and now its failure has to reach the
  // caller.
  picture.overlay.clear();
  EXPECT_THAT([&] { shot(); }, ThrowsMessage<rt::FatalError>(HasSubstr("cut.png"))) << "once it is seen";
  draw.beginWorld();
  draw.sprite(catalog.findSprite("hidden"), {});
  EXPECT_THAT(shot().at(0, 0), Is(blue));
}

TEST_F(Rendering, DecodesWhatAFrameShowsBeforeWhatItsCoverHides) {
  // The hidden pictures cannot be read until something is written into them: a frame that waited for any
  // of them would take as long as they are held, however busy the machine is.
  constexpr int hidden = 12;
  for (int each = 0; each < hidden; ++each) {
    const std::string name = "hidden" + std::to_string(each);
    // Opening a pipe to read blocks until someone opens it to write, which stops a loader's thread
    // for as long as the test wants.
    ASSERT_EQ(mkfifo((assets / (name + ".png")).c_str(), 0600), 0);
    draw.sprite(catalog.add(rt::SpriteInfo{name, name + ".png", {40, 30}, 1, 1}), {});
  }
  draw.beginOverlay();
  fill({-1, -1, 18, 10}, red);
  draw.sprite(addSprite("seen", Image({2, 2}, {0, 255, 0})), {});
  Image({40, 30}).save(assets / "plain.png");
  const std::string plain = assets.read("plain.png");
  constexpr std::chrono::seconds held{2};
  std::vector<std::thread> release;
  for (int each = 0; each < hidden; ++each)
    release.emplace_back([&, each] {
      std::this_thread::sleep_for(held);
      assets.write("hidden" + std::to_string(each) + ".png", plain);
    });

  Image image({1, 1});
  // The limit is one second against the two for which the pictures are held.
  EXPECT_LT(timeOf([&] { image = shot(); }), held / 2) << "the frame waits for no hidden picture";
  EXPECT_THAT(image.at(0, 0), Is(green));
  // A thread must be joined before it is destroyed, and these still use the test's variables.
  for (std::thread& each : release) each.join();
}

TEST_F(Rendering, ReadsAPictureItselfWhenEveryThreadOfTheLoaderIsBusy) {
  // Each of these holds a loader's thread until something is written into it, and more than the loader
  // has threads are named, so that none is free for the picture that the next frame shows.
  constexpr int jams = 8;
  for (int each = 0; each < jams; ++each) {
    const std::string name = "jam" + std::to_string(each);
    ASSERT_EQ(mkfifo((assets / (name + ".png")).c_str(), 0600), 0);
    // At alpha 0 a picture is named for loading, but the frame neither shows it nor waits for it.
    draw.sprite(catalog.add(rt::SpriteInfo{name, name + ".png", {40, 30}, 1, 1}), {}, {.alpha = 0});
  }
  shot();
  constexpr std::chrono::seconds held{2};
  std::vector<std::thread> unjam;
  for (int each = 0; each < jams; ++each)
    unjam.emplace_back([&, each] {
      std::this_thread::sleep_for(held);
      // These bytes are no picture, which does no harm: the jams were dropped from the list by
      // beginWorld() and are not shown again.
      assets.write("jam" + std::to_string(each) + ".png", "jammed");
    });

  draw.beginWorld();
  draw.sprite(addSprite("seen", Image({40, 30}, {0, 0, 255})), {});
  draw.sprite(addSprite("beside", Image({40, 30}, {0, 255, 0})), {4, 0});
  Image image({1, 1});
  // Finishing within a second, while the jams last two, means the drawing thread did not wait for
  // the loader.
  EXPECT_LT(timeOf([&] { image = shot(); }), held / 2);
  EXPECT_THAT(image.at(0, 0), Is(blue));
  EXPECT_THAT(image.at(5, 0), Is(green));
  for (std::thread& each : unjam) each.join();
}

TEST_F(Rendering, MakesThePicturesNamedForAComingFrameIntoTexturesOnceTheyAreDecoded) {
  const rt::Sprite ahead = addSprite("ahead", Image({40, 30}, {0, 0, 255}));
  // Three frames of 32 by 8, of which only the middle one is named below, so it adds a single
  // texture.
  const rt::Sprite later = addSprite("later", Image({96, 8}, {0, 255, 0}), 3);
  shot();
  const auto made = gl::Texture::made();
  // Decoding takes an unknown time on other threads, so the same frame is repeated until both
  // textures are there or a second's worth of pauses has passed.
  for (int frame = 0; frame < 200 && gl::Texture::made() < made + 2; ++frame) {
    draw.beginWorld();
    draw.sprite(ahead, {}, {.alpha = 0});
    draw.sprite(later, {}, {.frame = 1, .alpha = 0});
    shot();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(gl::Texture::made(), made + 2) << "neither is waited for, nor drawn";
  draw.beginWorld();
  draw.sprite(ahead, {});
  draw.sprite(later, {8, 0}, {.frame = 1});
  const Image image = shot();
  EXPECT_EQ(gl::Texture::made(), made + 2) << "the frame that shows them only draws";
  EXPECT_THAT(image.at(0, 0), Is(blue));
  EXPECT_THAT(image.at(9, 0), Is(green));
}

TEST_F(Rendering, LetsADecodedPictureGoOnceEveryFrameIsATexture) {
  const rt::Sprite single = addSprite("single", Image({40, 30}, {0, 0, 255}));
  const rt::Sprite strip = addSprite("strip", Image({80, 30}, {0, 255, 0}), 2);
  draw.sprite(single, {});
  draw.sprite(strip, {});
  shot();
  // 4800 bytes for the single picture's texture, 9600 for the strip as decoded, and 4800 for the
  // texture of its first frame.
  EXPECT_EQ(renderer.sheetBytes(), 40u * 30 * 4 + 80 * 30 * 4 + 40 * 30 * 4)
      << "the strip's picture stays for its second frame";
  draw.beginWorld();
  draw.sprite(strip, {}, {.frame = 1});
  EXPECT_THAT(shot().at(0, 0), Is(green));
  // With the second frame made, the decoded strip goes and three textures of 4800 bytes are left.
  EXPECT_EQ(renderer.sheetBytes(), 3 * 40u * 30 * 4);
}

TEST_F(Rendering, ShowsTheTopOfASheetWhoseLowerFramesAreDamaged) {
  // Plain at the top, noise below: the file is cut well inside the noise.
  Image sheet({40, 320}, {0, 255, 0});
  // A fixed seed gives the same noise, and so the same file, on every run. Noise hardly
  // compresses, so nearly the whole file belongs to the lower rows.
  rt::Random noise(7);
  for (int y = 40; y < 320; ++y)
    for (int x = 0; x < 40; ++x)
      sheet.at(x, y) = {static_cast<std::uint8_t>(noise.whole(0, 255)),
                        static_cast<std::uint8_t>(noise.whole(0, 255)), 0, 255};
  sheet.save(assets / "tall.png");
  const rt::Sprite tall = catalog.add(rt::SpriteInfo{"tall", "tall.png", {40, 40}, 8, 1});
  const std::string whole = assets.read("tall.png");
  // The first quarter-size part is plain and tiny, so three quarters of the bytes reach well past
  // the top frame's 40 rows but stop short of the last frame, rows 280 to 319.
  assets.write("tall.png", whole.substr(0, whole.size() * 3 / 4));

  draw.sprite(tall, {}, {.frame = 0});
  EXPECT_THAT(shot().at(0, 0), Is(green)) << "its first frame is drawn from the rows read so far";
  draw.beginWorld();
  draw.sprite(tall, {}, {.frame = 7});
  EXPECT_THAT([&] { shot(); }, ThrowsMessage<rt::FatalError>(HasSubstr("tall.png")));
}

TEST_F(Rendering, KeepsALargePictureOfFewColoursAtAByteToTheTexelAndShowsItsColoursAlike) {
  // Red at the top left and green beside it, half-clear blue below, on a clear ground; in a sheet of two,
  // the second frame starts with green.
  const std::uint8_t colours[] = {0, 0, 0, 0, 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128};
  const auto addPicture = [&](const std::string& name, int frames) {
    // Filled with index 0, the clear colour. Just the first texels are set: red and green in the
    // top row, blue at the start of the second, and green at column 40, where the second frame
    // begins.
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(40 * frames * 30));
    indices[0] = 1;
    indices[1] = 2;
    indices[static_cast<std::size_t>(40 * frames)] = 3;
    if (frames == 2) indices[40] = 2;
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(40 * frames),
                     .height = 30,
                     .format = PNG_FORMAT_RGBA_COLORMAP,
                     .colormap_entries = 4};
    EXPECT_TRUE(
        png_image_write_to_file(&header, (assets / (name + ".png")).c_str(), 0, indices.data(), 0, colours));
    return catalog.add(rt::SpriteInfo{name, name + ".png", {40, 30}, frames, frames});
  };
  const rt::Sprite few = addPicture("few", 1), pair = addPicture("pair", 2);
  assets.write("shaders/copy.frag", R"(#version 300 es
    precision highp float;
    in vec2 uv;
    out vec4 colour;
    uniform sampler2D picture, pattern;
    void main() { colour = texture(pattern, uv * vec2(2.0 / 40.0, 1.0 / 30.0)); })");

  fill(picture.view, ground);
  draw.sprite(few, {0, 0});
  // Turned by -90 about its corner, the picture's top row runs downwards from 8, 0, so red and
  // then green appear in column 7.
  draw.sprite(few, {8, 0}, {.angle = -90});
  draw.sprite(pair, {4, 4}, {.frame = 1});
  Image image = shot();
  EXPECT_THAT(image.at(0, 0), Is(red));
  EXPECT_THAT(image.at(1, 0), Is(green));
  // Half the ground and half blue: 50, 75, and 100 + 128 = 228.
  EXPECT_THAT(image.at(0, 1), Is(Colour{50, 75, 228})) << "half clear over the ground";
  EXPECT_THAT(image.at(2, 0), Is(ground)) << "under a clear texel";
  EXPECT_THAT(image.at(7, 0), Is(red)) << "turned";
  EXPECT_THAT(image.at(7, 1), Is(green)) << "turned";
  EXPECT_THAT(image.at(4, 4), Is(green)) << "a sheet's second frame";
  // Beside the sheet's picture, which stays until both its frames are made: not 4 bytes to the texel.
  EXPECT_LT(renderer.sheetBytes(), 2 * 40u * 30 * 4 + 80 * 30)
      << "their indices, and a texel for each colour of a palette";

  draw.beginWorld();
  picture.presentWorld = false;
  draw.beginOverlay();
  // A target of 2 by 1 with the shader's scaling reads exactly the first two texels of the top
  // row, which a shader must get as colours and not as indices.
  draw.surface(picture.worldSurface(), {12, 4, 2, 1},
               rt::ShaderPass{rt::Shader("copy"), {}, {{"pattern", few, false}}});
  image = shot();
  EXPECT_THAT(image.at(12, 4), Is(red)) << "as a shader reads it";
  EXPECT_THAT(image.at(13, 4), Is(green)) << "as a shader reads it";

  // Drawn again once the shader has read it in colours.
  picture.presentWorld = true;
  draw.beginWorld();
  draw.sprite(few, {0, 0});
  EXPECT_THAT(shot().at(1, 0), Is(green));
}

TEST(Pictures, ReadRowByRowAsWhole) {
  support::TempFolder folder;
  Image translucent({5, 3}, {200, 100, 50, 128});
  // Clear but with a colour, which has to vanish once the colours are multiplied by their alpha.
  translucent.at(4, 2) = {10, 20, 30, 0};
  translucent.save(folder.path() / "whole.png");
  // A palette of four colours, at two bits to the pixel, one of them half clear.
  const std::uint8_t colours[] = {255, 0, 0, 128, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 0};
  // Seven pixels at two bits make 14 bits, so each row ends partway through a byte.
  std::uint8_t indices[7 * 3];
  for (std::size_t at = 0; at < std::size(indices); ++at) indices[at] = at % 4;
  png_image header{.version = PNG_IMAGE_VERSION,
                   .width = 7,
                   .height = 3,
                   .format = PNG_FORMAT_RGBA_COLORMAP,
                   .colormap_entries = 4};
  ASSERT_TRUE(
      png_image_write_to_file(&header, (folder.path() / "indexed.png").c_str(), 0, indices, 0, colours));

  for (const char* name : {"whole.png", "indexed.png"}) {
    SCOPED_TRACE(name);
    PackedImage expected(folder.path() / name);
    // The reader hands out colours already multiplied by their alpha, so the picture read whole is
    // brought to the same form.
    expected.premultiply();
    RowReader reader(folder.path() / name);
    ASSERT_TRUE(reader.rowByRow());
    PackedImage read = reader.start();
    EXPECT_EQ(reader.read(read, 2), 2);
    // The answer is the number of rows filled so far, 2 and then 3; asking for 5 stops at the
    // picture's height.
    EXPECT_EQ(reader.read(read, 5), 3);
    EXPECT_EQ(read.whole().pixels, expected.whole().pixels);
  }
}

TEST_F(Rendering, NamesWhatIsMissingOrDamaged) {
  // Expects the next drawing to fail with this name in the message, then starts both lists afresh
  // so that the broken item does not fail the next case as well. Later commands go into the
  // overlay.
  const auto fails = [&](const char* name) {
    EXPECT_THAT([&] { shot(); }, ThrowsMessage<rt::FatalError>(HasSubstr(name)));
    draw.beginWorld();
    draw.beginOverlay();
  };
  draw.sprite(addSprite("cut", Image({4, 4})), {});
  assets.write("cut.png", assets.read("cut.png").substr(0, 50));
  fails("cut.png");

  draw.sprite(addSprite("swapped", Image({4, 4})), {});
  // The file is sound but is 2 by 2 where the catalog says 4 by 4, and this has to be reported
  // too.
  Image({2, 2}).save(assets / "swapped.png");
  fails("swapped.png");

  assets.write("shaders/broken.frag", "#version 300 es\nvoid main() {");
  // The first has a file that does not compile, the second has no file; both must be reported by
  // the shader's name.
  for (const char* name : {"broken", "absent"}) {
    draw.surface(picture.worldSurface(), picture.view, rt::ShaderPass{rt::Shader(name)});
    fails(name);
  }
}

TEST(GameShaders, AllCompile) {
  const rt::Catalog catalog = rt::Catalog::load(support::bakedFolder());
  const Display display = Display::headless({16, 8});
  Renderer renderer(display, catalog);
  // Goes by what is in the baked folder, so a new shader is covered without being listed here.
  for (const auto& file : std::filesystem::directory_iterator(support::bakedFolder() / "shaders")) {
    const std::string name = file.path().stem();
    rt::Picture picture;
    // One command that runs the world picture through the shader, with no values or textures
    // given: a shader is compiled when a drawing first needs it.
    picture.overlay = {
        rt::SurfaceCommand{picture.worldSurface(), {}, true, rt::ShaderPass{rt::Shader(name)}}};
    EXPECT_NO_THROW(renderer.draw(picture));
  }
}

}  // namespace
}  // namespace platform

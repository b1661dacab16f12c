/*
 * Draws rooms and sprites as enlarged PNGs. preview loads the asked file and the rest of the art
 * folder, picks what to show and registers with want the pictures this needs. drawWanted then
 * renders them on several threads into one table of frames. Only after that may room and sheet
 * compose them, since both merely read the table. A sprite that is not declared has no entry
 * there, and rooms leave it out.
 */
#include "bake/preview.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/pictures.h"
#include "bake/typeface.h"

namespace bake {
namespace {

constexpr Pixel sheetGrey{84, 84, 90, 255}, frameGrey{112, 112, 118, 255}, backdrop{0, 0, 0, 255};
constexpr Pixel floorTint{60, 255, 120, 56}, spotColour{255, 230, 0, 255}, originColour{255, 60, 200, 255};
constexpr Pixel labelShade{0, 0, 0, 170};
constexpr int sheetWidth = 1600, gap = 8, letterWidth = 7, labelHeight = 14;

// Rounds down rather than toward zero, so -0.5 lands on pixel -1, not 0.
int pixelOf(double coordinate) { return static_cast<int>(std::floor(coordinate)); }

class Previewer {
 public:
  Previewer(const PreviewOptions& options, const ArtFolder& art, const Pictures& pictures)
      : options_(options), art_(art), pictures_(pictures) {}

  // Grows the frame list but never shrinks it: a sprite wanted for 1 frame by a room and for 6 by
  // the sheet keeps 6, in either order.
  void want(const std::string& sprite, int frameCount) {
    if (!pictures_.sprites.contains(sprite)) return;
    std::vector<Image>& frames = frames_[sprite];
    frames.resize(std::max<std::size_t>(frames.size(), frameCount));
  }

  void drawWanted(Problems& problems) {
    std::vector<std::pair<const SpriteSource*, int>> jobs;
    for (const auto& [name, frames] : frames_)
      for (int frame = 0; frame < std::ssize(frames); ++frame)
        jobs.emplace_back(&pictures_.sprites.at(name), frame);
    // The table has its full shape before the threads start and each job assigns its own slot, so
    // no lock is needed. A job that throws leaves its slot as it was.
    problems.attemptAll(jobs.size(), [&](std::size_t job) {
      const auto [sprite, frame] = jobs[job];
      frames_.at(sprite->name)[frame] = sprite->image(art_, frame);
    });
  }

  // Paints in key order: depth 5 becomes -5 and comes before depth 0, so the deepest is at the
  // back. Layers take minus infinity as their second key, which puts them behind props of equal
  // depth.
  Image room(const RoomSource& room) const {
    // Props without a depth stand where the player does, the lower one in front.
    std::multimap<std::pair<int, double>, std::function<void()>> order;
    Image image(room.size, backdrop);
    for (const LayerSource& layer : room.layers)
      if (!layer.hidden && frames_.contains(layer.sprite))
        order.emplace(std::pair(-layer.depth, -HUGE_VAL), [&] { drawLayer(image, layer); });
    for (const PropSource& prop : room.props)
      if (frames_.contains(prop.sprite))
        order.emplace(std::pair(-prop.depth.value_or(0), prop.position.y), [&] { drawProp(image, prop); });
    for (const auto& [place, draw] : order) draw();
    if (!options_.plan) return image.enlarged(options_.scale);

    // The tint goes on before enlarging, while one cell is still one pixel: in a room 320 wide,
    // cell 330 is x 10, y 1. Outlines and names come after, so that they are not enlarged too.
    const std::vector<bool> floor = room.walkable(art_);
    for (int cell = 0; cell < std::ssize(floor); ++cell)
      if (floor[cell]) image.blend(cell % image.width(), cell / image.width(), floorTint);
    image = image.enlarged(options_.scale);
    for (const auto& [name, spot] : room.spots) {
      const rt::Rect box = spot.empty() ? scaled(spot).grown(3) : scaled(spot);
      image.outline(box, spotColour);
      // Keeps the name inside the left, right and top edges. The inner max serves names wider than
      // the image, as clamp needs a lower bound no greater than the upper.
      label(image, std::clamp(pixelOf(box.x), 0, std::max(0, image.width() - widthOf(name))),
            std::max(0, pixelOf(box.y) - labelHeight), name);
    }
    return image;
  }

  Image sheet(const std::vector<const SpriteSource*>& sprites) const {
    std::vector<std::pair<Image, rt::Vec>> cards;
    int x = gap, y = gap, right = 0, bottom = 0;
    for (const SpriteSource* sprite : sprites) {
      Image next = card(*sprite);
      // The first card of a row never wraps, however wide. With cards 700 wide, x runs 8, 724,
      // 1440, and the third wraps because 2140 exceeds 1600.
      if (x > gap && x + next.width() > sheetWidth) x = gap, y = bottom;
      const rt::Vec place{1. * x, 1. * y};
      x += next.width() + 2 * gap;
      right = std::max(right, x - gap);
      bottom = std::max(bottom, y + next.height() + gap);
      cards.emplace_back(std::move(next), place);
    }
    Image image({right, bottom}, sheetGrey);
    for (const auto& [picture, place] : cards) image.draw(picture, pixelOf(place.x), pixelOf(place.y));
    return image;
  }

 private:
  static int widthOf(const std::string& text) { return letterWidth * std::ssize(text); }

  rt::Rect scaled(rt::Rect box) const {
    const int scale = options_.scale;
    return {box.x * scale, box.y * scale, box.width * scale, box.height * scale};
  }

  void label(Image& image, int x, int y, const std::string& text) const {
    image.draw(Image({widthOf(text), labelHeight - 1}, labelShade), x, y);
    font_.write(image, x + 2, y + 10, text);
  }

  void drawLayer(Image& image, const LayerSource& layer) const {
    const Image& picture = frames_.at(layer.sprite).front();
    // An empty picture would give a tiling step of zero, which neither the remainder nor the loop
    // below can take.
    if (picture.width() == 0) return;
    // Tiling begins before the image's edge, whatever the offset's sign. Offset 10, step 32 and
    // limit 100 give -22, 10, 42 and 74.
    const auto starts = [](bool tiled, double offset, int step, int limit) {
      std::vector<int> places{tiled ? pixelOf(offset) % step - step : pixelOf(offset)};
      while (tiled && places.back() + step < limit) places.push_back(places.back() + step);
      return places;
    };
    for (const int y : starts(layer.tileY, layer.offset.y, picture.height(), image.height()))
      for (const int x : starts(layer.tileX, layer.offset.x, picture.width(), image.width()))
        image.draw(picture, x, y);
  }

  void drawProp(Image& image, const PropSource& prop) const {
    const Image& picture = frames_.at(prop.sprite).front();
    rt::Vec origin = pictures_.sprites.at(prop.sprite).origin;
    // Mirroring moves the origin too: 5 from the left in a picture 20 wide becomes 15, so the same
    // point still lands on the prop's position.
    if (prop.flip) origin.x = picture.width() - origin.x;
    const rt::Vec corner = prop.position - origin;
    image.draw(prop.flip ? picture.mirrored() : picture, pixelOf(corner.x), pixelOf(corner.y));
  }

  /// A sprite's name over its frames. One that is too wide for the sheet is enlarged less.
  Image card(const SpriteSource& sprite) const {
    const int scale = std::clamp(sheetWidth / sprite.size.width, 1, options_.scale);
    const int stepX = sprite.size.width * scale + 2, stepY = sprite.size.height * scale + 2;
    // At least one column, and no more than there are frames. For 20 frames with a step of 122, 13
    // columns fit, and rounding up gives 2 rows.
    const int columns = std::clamp(sheetWidth / stepX, 1, sprite.frames);
    const int rows = (sprite.frames + columns - 1) / columns;
    Image image({std::max(columns * stepX, widthOf(sprite.name)), labelHeight + rows * stepY});
    label(image, 0, 0, sprite.name);
    for (int frame = 0; frame < sprite.frames; ++frame) {
      Image cell(sprite.size, frameGrey);
      cell.draw(frames_.at(sprite.name)[frame], 0, 0);
      cell = cell.enlarged(scale);
      if (options_.plan) {
        if (const auto m = sprite.mask)
          cell.outline({m->x * scale, m->y * scale, m->width * scale, m->height * scale}, spotColour);
        cell.outline(rt::Rect{sprite.origin.x * scale, sprite.origin.y * scale, 0, 0}.grown(2), originColour);
      }
      image.draw(cell, frame % columns * stepX, labelHeight + frame / columns * stepY);
    }
    return image;
  }

  const PreviewOptions& options_;
  const ArtFolder& art_;
  const Pictures& pictures_;
  Typeface font_{"opentype/terminus/terminus-normal.otb", 12};
  std::map<std::string, std::vector<Image>> frames_;
};

/// The chosen things of a table that the elements declare, in the order of the file.
template <typename Source>
std::vector<const Source*> chosen(const std::map<std::string, Source>& table,
                                  const std::vector<const Element*>& elements,
                                  const std::set<std::string>& ids) {
  std::vector<const Source*> sources;
  for (const Element* element : elements) {
    const auto found = table.find(std::string(element->find("id").value_or("")));
    // A matching id is not enough: the table covers other files too, so the entry must come from
    // this very element.
    if (found != table.end() && found->second.declaration == element &&
        (ids.empty() || ids.contains(found->first)))
      sources.push_back(&found->second);
  }
  return sources;
}

void save(const Image& image, const fs::path& file) {
  writeFile(file, image.png());
  fmt::print("{}\n", file.string());
}

}  // namespace

void preview(const PreviewOptions& options, Problems& problems) {
  ArtFolder art(ArtFolder::around(options.source));
  const SourceFile& file = art.load(options.source);

  // The other files lend their sprites, but their faults are not this file's.
  Pictures pictures;
  Problems elsewhere;
  for (const fs::path& path : filesUnder(art.path(), ".svg"))
    elsewhere.attempt([&] {
      // load gives the same object for the same file, so comparing addresses skips the asked file,
      // which is added afterwards with its faults reported.
      if (const SourceFile& other = art.load(path); &other != &file) pictures.add(other, elsewhere);
    });
  pictures.add(file, problems);

  const auto sprites = chosen(pictures.sprites, file.sprites, options.ids);
  const auto rooms = chosen(pictures.rooms, file.rooms, options.ids);
  // Without ids, one find is enough; with them, there must be as many finds as ids.
  if (sprites.size() + rooms.size() < std::max<std::size_t>(options.ids.size(), 1))
    problems.add(SourceError({file.path}, "the file lacks a sprite or room that was asked for"));

  Previewer previewer(options, art, pictures);
  for (const SpriteSource* sprite : sprites) previewer.want(sprite->name, sprite->frames);
  for (const RoomSource* room : rooms) {
    // want passes over undeclared names, so they are reported here. ground is called only for what
    // it may throw; its result is dropped.
    pictures.checkSprites(*room, problems);
    for (const LayerSource& layer : room->layers) previewer.want(layer.sprite, 1);
    for (const PropSource& prop : room->props) previewer.want(prop.sprite, 1);
    problems.attempt([&] { room->ground(art); });
  }
  previewer.drawWanted(problems);

  for (const RoomSource* room : rooms)
    problems.attempt([&] { save(previewer.room(*room), options.output / (room->name + ".png")); });
  if (!sprites.empty())
    save(previewer.sheet(sprites), options.output / (file.path.stem().string() + "-sprites.png"));
}

}  // namespace bake

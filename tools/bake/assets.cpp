/*
 * Bakes art, sounds, fonts and text into an output folder with one index, catalog.txt. `bakeAll`
 * collects the sources and makes a job of each picture, plan, font and sound; a job calls an
 * `Oven::bake`, which writes any file through `put` and returns index lines. Sprites, floors and
 * sounds ask the cache first, under a key built from what decides their result. `put` records what
 * it writes, so `removeLeftovers` has to come after the last `put`, or it would delete fresh
 * output.
 */
#include "bake/assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "bake/audio.h"
#include "bake/fonts.h"
#include "bake/pictures.h"
#include "bake/raster.h"

namespace bake {
namespace {

/// Every OpenGL ES 3 device in use takes textures of this size.
constexpr int largestSheet = 4096;

std::string text(rt::Rect r) { return fmt::format("{} {} {} {}", r.x, r.y, r.width, r.height); }

/// The lengths of the runs of equal cells, beginning with a run of blocked ones.
std::string runsOf(const std::vector<bool>& walkable) {
  // Two walkable cells and then a blocked one give " 0 2 1": the empty first run keeps the
  // alternation starting from blocked.
  std::string runs;
  bool value = false;
  for (auto start = walkable.begin(); start != walkable.end(); value = !value) {
    const auto end = std::find(start, walkable.end(), !value);
    runs += fmt::format(" {}", end - start);
    start = end;
  }
  return runs;
}

/// Each `bake` writes one asset's file and returns its lines of the index.
class Oven {
 public:
  Oven(const ArtFolder& art, fs::path output, const Cache& cache)
      : art_(art), output_(std::move(output)), cache_(cache) {}

  std::string bake(const SpriteSource& sprite) {
    const rt::Size size = sprite.size;
    // Picks the columns that make the sheet roughly square. Ten frames of 100 by 200 give the root
    // of 20, rounded up to 5, so 5 columns and 2 rows make 500 by 400.
    const int squarest =
        static_cast<int>(std::ceil(std::sqrt(1. * sprite.frames * size.height / size.width)));
    const int columns = std::clamp(squarest, 1, std::min(sprite.frames, largestSheet / size.width));
    if ((sprite.frames + columns - 1) / columns * size.height > largestSheet)
      sprite.declaration->fail("the frames do not fit on one sheet");

    std::vector<Drawing> frames;
    for (int frame = 0; frame < sprite.frames; ++frame) frames.push_back(sprite.drawing(art_, frame));
    // Columns and mirroring are in the key because both change the sheet. The name, origin and
    // declared mask are not: they only go into the index line, which is written afresh at every
    // bake.
    const Cache::Entry entry =
        cache_.fetch(inputs(fmt::format("sprite {} {}", columns, sprite.mirrored), frames),
                     [&] { return sheet(frames, columns, sprite.mirrored); });
    rt::Rect drawn;
    std::istringstream(entry.facts) >> drawn.x >> drawn.y >> drawn.width >> drawn.height;
    return spriteLine(sprite, columns, sprite.mask.value_or(drawn), entry.bytes);
  }

  // Writes no file, as a plan lives wholly in the index. Missing optional values become "-", so
  // that a line keeps its number of fields.
  std::string bake(const RoomSource& room) const {
    std::string lines = fmt::format("plan {} {} {}\n", room.name, room.size.width, room.size.height);
    for (const LayerSource& l : room.layers)
      lines += fmt::format("layer {} {} {} {} {} {} {} {} {:d} {:d} {:d} {}\n", l.name, l.sprite, l.depth,
                           l.offset.x, l.offset.y, l.speed.x, l.speed.y, l.parallax, l.tileX, l.tileY,
                           !l.hidden, optional(l.slot));
    for (const PropSource& p : room.props)
      lines += fmt::format("prop {} {} {} {:d} {}\n", p.sprite, p.position.x, p.position.y, p.flip,
                           optional(p.depth));
    for (const auto& [name, area] : room.spots) lines += fmt::format("spot {} {}\n", name, text(area));
    if (room.floors.empty()) return lines;
    const auto measure = [&] { return Cache::Entry{runsOf(room.walkable(art_)), {}}; };
    return lines + "floor" + cache_.fetch(inputs("floor", room.ground(art_)), measure).facts + "\n";
  }

  std::string bake(const FontRecipe& recipe, const std::set<char32_t>& characters) {
    const BakedFont font = bakeFont(recipe, characters);
    SpriteSource sheet;
    // The glyph sheet enters the index as a sprite of one frame, ahead of the font line that names
    // it.
    sheet.name = fmt::format("{}.sheet", recipe.name);
    sheet.size = font.sheet.size();
    return spriteLine(sheet, 1, {}, font.sheet.png()) +
           fmt::format("font {} {} {}\n{}", recipe.name, sheet.name, recipe.height(), font.glyphs);
  }

  std::string bake(const SoundSource& sound) {
    const Cache::Entry entry = cache_.fetch("sound " + sound.fingerprint, [&] {
      fmt::print("Baking {}\n", sound.name);
      std::fflush(stdout);
      const fs::path scratch = scratchName(cache_.folder() / "sound.ogg");
      const double seconds = bakeSound(sound, scratch);
      Cache::Entry made{fmt::format("{}", seconds), readFile(scratch)};
      fs::remove(scratch);
      return made;
    });
    return fmt::format("sound {} {} {}\n", sound.name, put("sounds/" + sound.name + ".ogg", entry.bytes),
                       entry.facts);
  }

  /// Returns the name that it was given.
  std::string put(const std::string& name, std::string_view bytes) {
    writeFile(output_ / name, bytes);
    // Guards the set that the jobs share. The file is written before the lock is taken, so that
    // writes do not hold one another up.
    const std::scoped_lock lock(mutex_);
    written_.insert(output_ / name);
    return name;
  }

  // Looks in these four folders only, so catalog.txt is not touched. A source that failed before
  // its `put` also loses its file from an earlier bake.
  void removeLeftovers() const {
    for (const char* folder : {"pictures", "sounds", "text", "shaders"})
      for (const fs::path& file : filesUnder(output_ / folder))
        if (!written_.contains(file)) fs::remove(file);
  }

 private:
  static std::string optional(std::optional<int> value) { return value ? std::to_string(*value) : "-"; }

  std::string inputs(std::string_view kind, const std::vector<Drawing>& drawings) const {
    // The raster version and the palette are in the key, so that a change in either renders the
    // drawings again.
    std::string all = fmt::format("{} {} {}", kind, rasterVersion, art_.palette().fingerprint());
    for (const Drawing& drawing : drawings) all += drawing.fingerprint();
    return all;
  }

  Cache::Entry sheet(const std::vector<Drawing>& frames, int columns, bool mirrored) const {
    const rt::Size size = frames.front().size;
    const int count = std::ssize(frames);
    Image sheet({columns * size.width, (count + columns - 1) / columns * size.height});
    Image allFrames(size);
    std::map<std::string, Image> drawn;  // An idle loop holds each of its few poses for many frames.
    for (int frame = 0; frame < count; ++frame) {
      // Frames with equal fingerprints share one image, which is rasterised and mirrored the first
      // time only.
      const auto [entry, isNew] = drawn.try_emplace(frames[frame].fingerprint(), size);
      Image& image = entry->second;
      if (isNew) image = rasterise(frames[frame], art_.palette());
      if (isNew && mirrored) image = image.mirrored();
      // With 5 columns, frame 7 goes to column 2 of row 1, both counted from 0.
      sheet.draw(image, frame % columns * size.width, frame / columns * size.height);
      // Laid over one another, the frames give one area that covers every pose.
      allFrames.draw(image, 0, 0);
    }
    return {text(allFrames.drawnArea()), sheet.png()};
  }

  std::string spriteLine(const SpriteSource& sprite, int columns, rt::Rect mask, std::string_view png) {
    // The mask is stored relative to the origin: a left edge at 10 with the origin at 30 becomes
    // -20.
    return fmt::format("sprite {} {} {} {} {} {} {} {} {}\n", sprite.name,
                       put("pictures/" + sprite.name + ".png", png), sprite.size.width, sprite.size.height,
                       sprite.frames, columns, sprite.origin.x, sprite.origin.y,
                       text(mask.moved(rt::Vec{} - sprite.origin)));
  }

  const ArtFolder& art_;
  fs::path output_;
  const Cache& cache_;
  std::mutex mutex_;
  std::set<fs::path> written_;
};

}  // namespace

void bakeAll(const fs::path& assets, const fs::path& output, const Cache& cache, Problems& problems) {
  ArtFolder art(assets / "art");
  Pictures pictures;
  pictures.addAll(art, problems);
  std::vector<SoundSource> sounds;
  if (fs::exists(assets / "audio")) problems.attempt([&] { sounds = listSounds(assets / "audio"); });
  const std::set<char32_t> characters = repertoire(assets / "text");

  // The slowest work goes first, and each sprite before the plans that name it.
  Oven oven(art, output, cache);
  std::vector<std::function<std::string()>> jobs;
  // The jobs refer to the elements themselves, so the containers must stay unchanged until the
  // jobs have run.
  for (const SoundSource& sound : sounds) jobs.push_back([&] { return oven.bake(sound); });
  for (const FontRecipe& font : fontRecipes) jobs.push_back([&] { return oven.bake(font, characters); });
  for (const auto& sprite : pictures.sprites) jobs.push_back([&] { return oven.bake(sprite.second); });
  for (const auto& room : pictures.rooms) {
    pictures.checkSprites(room.second, problems);
    jobs.push_back([&] { return oven.bake(room.second); });
  }
  std::vector<std::string> lines(jobs.size());
  // Each job fills its own slot, so the index keeps the order of the jobs whatever order they
  // finish in. A failed job leaves an empty string, which adds nothing.
  problems.attemptAll(jobs.size(), [&](std::size_t job) { lines[job] = jobs[job](); });

  for (const char* folder : {"text", "shaders"})
    for (const fs::path& file : filesUnder(assets / folder))
      oven.put(file.lexically_relative(assets), readFile(file));
  oven.put("catalog.txt", fmt::format("{}end\n", fmt::join(lines, "")));
  oven.removeLeftovers();
}

}  // namespace bake

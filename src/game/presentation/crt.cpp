/*
 * Redraws the world picture through a chain of shader passes that imitate an old television. A
 * preset supplies the settings, the small pass functions turn them into shader inputs, and
 * `passes` lists the enabled ones in a fixed order. `runChain` then feeds the result of each pass
 * to the next and hands the last picture back to be drawn on the screen. The noise offset and the
 * kernel's sign carry over from frame to frame, and `advanceNoise` has to update them before the
 * list is built.
 */
#include "game/presentation/crt.h"

#include <utility>

#include "game/core/depths.h"
#include "game/presentation/drawing.h"

namespace vq {
namespace {

/// The passes work at this size whatever the window's.
constexpr rt::Size workingSize{1920, 1080};
constexpr Rect workingArea{0, 0, workingSize.width, workingSize.height};

rt::Uniform uniform(std::string_view name, double value) { return {name, {static_cast<float>(value)}}; }
rt::Sampler pattern(std::string_view name, Sprite picture) { return {name, picture, true}; }
// Makes small settings finer, as 0.1 becomes 0.01, and drops the sign, so -0.1 acts like 0.1.
double squared(double value) { return value * value; }

/// The size of a world pixel, as a share of the picture.
Vec texelOf(const CrtSettings& crt) {
  // World pixels are square on the 16:9 working picture: with 240 lines the height is 1/240 and
  // the width 9/16 of that, about 1/427. `game_lines` must not be zero.
  return {1.0 * workingSize.height / (workingSize.width * crt.game_lines), 1.0 / crt.game_lines};
}

// The noise strength goes in as it is, so a preset can make it negative, while static and dirt are
// squared. Dirt is taken from the same picture as noise.
rt::ShaderPass noisePass(const CrtSettings& crt) {
  return {
      "sh_Rastoline_Noise"_shader,
      {uniform("f_magnetudeNoise", crt.noise_magnetude), uniform("f_offsetNoise", crt.noise_offset),
       uniform("f_magnetudeStatic", squared(crt.static_magnetude)),
       uniform("f_offsetStatic", crt.static_offset), uniform("f_magnetudeDirt", squared(crt.dirt_magnetude))},
      {pattern("t_texNoise", "sprNoise1"_spr), pattern("t_texStatic", "sprStatic1"_spr),
       pattern("t_texDirt", "sprNoise1"_spr)}};
}

// The texel is a parameter so that the second pass can run at half the step. The kernel is -1, 2,
// -1 or its negative; its weights add up to zero either way.
rt::ShaderPass compositePass(const CrtSettings& crt, Vec texel, bool positiveKernel) {
  const float sign = positiveKernel ? 1 : -1;
  return {"sh_Rastoline_Composite"_shader,
          {uniform("f_screenWidth", texel.x), uniform("f_screenHeight", texel.y),
           uniform("f_distortion", crt.composite_distortion), uniform("f_artifact", crt.composite_artifact),
           uniform("f_fringing", crt.composite_fringing), rt::Uniform{"a_kernel", {-sign, 2 * sign, -sign}}}};
}

rt::ShaderPass bleedingPass(const CrtSettings& crt) {
  return {"sh_Rastoline_Bleeding"_shader,
          {uniform("f_screenWidth", texelOf(crt).x), uniform("f_screenHeight", texelOf(crt).y),
           uniform("f_bleeding", crt.composite_bleeding)}};
}

// Saturation is turned round on its way to the shader: a setting of 0 gives 1, 0.5 gives 0, and
// 0.7 gives -0.4.
rt::ShaderPass televisionPass(const CrtSettings& crt) {
  // Contrast must stay below this value, or the division fails or changes sign. A setting of 0
  // gives about 0.98, and 0.12 gives 1.12 / 0.896 = 1.25.
  constexpr double steepest = 1.016;
  return {"sh_Rastoline_Television"_shader,
          {uniform("f_screenWidth", texelOf(crt).x), uniform("f_brightness", crt.television_brightness),
           uniform("f_contrast", (crt.television_contrast + 1) / (steepest - crt.television_contrast)),
           uniform("f_saturation", 1 - 2 * crt.television_saturation),
           uniform("f_sharpness", crt.television_sharpness)}};
}

rt::ShaderPass chromaticPass(const CrtSettings& crt) {
  return {"sh_Rastoline_Chromatic"_shader,
          {uniform("f_magnetudeChromatic", squared(crt.chromatic_magnetude))},
          {pattern("t_texChromatic", "sprChromatic1"_spr)}};
}

// The width follows from the line count and the shape of the picture: 180 lines give 320 by 180.
// The strength is passed inverted, so a setting of 0.35 arrives as 0.65.
rt::ShaderPass scanlinePass(const CrtSettings& crt) {
  return {"sh_Rastoline_Scanline"_shader,
          {uniform("f_screenWidth", workingArea.width * crt.scanline_count / workingArea.height),
           uniform("f_screenHeight", crt.scanline_count), uniform("f_magnetude", 1 - crt.scanline_magnetude)},
          {pattern("t_texScanline", "sprScanline1"_spr)}};
}

rt::ShaderPass tubePass(const CrtSettings& crt) {
  return {"sh_Rastoline_Tube"_shader,
          {uniform("f_magnetudeTube", crt.tube_distortion)},
          {{"t_texMask", "sprMaskWide1"_spr}}};
}

}  // namespace

// Each preset names only what differs from the defaults in `CrtSettings`, so changing a default
// changes every preset that does not name that field. The names must keep the order in which the
// struct declares them, or the initializer does not compile.
CrtSettings scr_Rastoline_Settings(CrtPreset preset) {
  switch (preset) {
    case CrtPreset::base:
      return {.noise_magnetude = -0.2,
              .composite_secondpass_enabled = false,
              .composite_fringing = 0.4,
              .chromatic_magnetude = 0.1,
              .scanline_magnetude = 0.5};
    case CrtPreset::BW:
      return {.noise_magnetude = 0.32,
              .composite_secondpass_enabled = false,
              .composite_distortion = 0.5,
              .composite_artifact = 0.2,
              .composite_fringing = 0.7,
              .television_contrast = 0.12,
              .television_saturation = 0,
              .chromatic_magnetude = 0.1,
              .scanline_magnetude = 0.75,
              .tube_distortion = 0.15};
    case CrtPreset::Composite:
      return {.noise_magnetude = -0.2,
              .static_magnetude = 0,
              .dirt_magnetude = 0,
              .composite_secondpass_enabled = false,
              .composite_fringing = 0.4,
              .chromatic_magnetude = 0.12,
              .scanline_magnetude = 0.75,
              .tube_distortion = 0.15};
    case CrtPreset::RGB:
      return {.noise_enabled = false,
              .composite_enabled = false,
              .television_enabled = false,
              .chromatic_magnetude = 0.1,
              .scanline_count = 180,
              .scanline_magnetude = 0.35,
              .tube_enabled = false};
    case CrtPreset::Scanline_Only:
      return {.noise_enabled = false,
              .composite_enabled = false,
              .television_enabled = false,
              .chromatic_enabled = false,
              .scanline_magnetude = 0.5,
              .tube_enabled = false};
    // The bleeding value is not zero here, which makes `passes` add the bleeding pass.
    case CrtPreset::SVideo:
      return {.noise_enabled = false,
              .composite_secondpass_enabled = false,
              .composite_distortion = 0.5,
              .composite_artifact = 0.035,
              .composite_fringing = 0.25,
              .composite_bleeding = 0.5,
              .television_saturation = 0.7,
              .television_sharpness = -0.5,
              .chromatic_magnetude = 0.1,
              .scanline_magnetude = 0.75,
              .tube_distortion = 0.15};
    case CrtPreset::Tube_Only:
      return {.noise_enabled = false,
              .composite_enabled = false,
              .television_enabled = false,
              .chromatic_enabled = false,
              .scanline_enabled = false};
    case CrtPreset::VHS:
      return {.noise_magnetude = 0.125,
              .composite_secondpass_enabled = false,
              .composite_distortion = 0.5,
              .composite_artifact = 0.2,
              .composite_fringing = 0.7,
              .television_contrast = 0,
              .television_saturation = 0.5,
              .chromatic_magnetude = 0.15,
              .scanline_magnetude = 0.75,
              .tube_distortion = 0.15};
  }
  // Reached only by a value that is none of the listed presets; it gets the plain defaults.
  return {};
}

obj_Rastoline_PresetBase::obj_Rastoline_PresetBase(Game& owner, CrtPreset preset)
    : Object(owner), settings(scr_Rastoline_Settings(preset)) {
  depth = depths::screenFilter;
}

void obj_Rastoline_PresetBase::drawOverlayBegin(Draw& draw) {
  // This object puts the world on the screen itself, so the host is told not to.
  game.host.picture.presentWorld = false;
  const rt::Surface source = game.host.picture.worldSurface();
  const Rect screen{0, 0, 1.0 * source.size.width * State::uuDif, 1.0 * source.size.height * State::uuDif};
  scr_drawReset(draw);
  // Set before `runChain` is called, so that scaling into the working surfaces is smoothed as well
  // as scaling out of them. With the effect off the picture stays unsmoothed.
  draw.smooth = settings.rastoline_enabled;
  draw.surface(settings.rastoline_enabled ? runChain(draw, source) : source, screen);
  draw.smooth = false;
}

rt::Surface obj_Rastoline_PresetBase::runChain(Draw& draw, rt::Surface source) {
  // Two surfaces are enough for a chain of any length: each pass reads `current` and writes
  // `spare`, then they swap, so no pass reads the surface it draws on.
  rt::Surface spare{1, workingSize};
  rt::Surface current{2, workingSize};
  draw.target(current);
  // Brings the world to the working size first. If no pass is enabled, this copy is the result.
  draw.surface(source, workingArea);
  // Comes before the loop because `passes` copies the noise offset and the kernel's sign into the
  // shader inputs.
  advanceNoise();
  // The list is built anew for each frame and lives until the loop ends, so its passes may be
  // moved out of it.
  for (rt::ShaderPass& pass : passes()) {
    draw.target(spare);
    draw.surface(current, workingArea, std::move(pass));
    std::swap(current, spare);
  }
  // The caller draws the returned surface right after this, and that must land on the screen and
  // not on a working surface.
  draw.target(std::nullopt);
  return current;
}

void obj_Rastoline_PresetBase::advanceNoise() {
  constexpr double changesPerSecond = 15;
  noiseTimer_ += changesPerSecond / rt::framesPerSecond;
  // Exactly 1 is not enough. At 60 frames a second the timer grows by 0.25, so the first change
  // comes on the fifth frame and later ones on every fourth.
  if (!rt::greater(noiseTimer_, 1)) return;
  // Subtracting, rather than setting to zero, keeps the remainder, so the average stays at 15
  // changes a second.
  noiseTimer_ -= 1;
  // Overwrites the offset that came with the preset, since `noisePass` reads it from the settings.
  settings.noise_offset = game.random.real(0, 10);
  positiveKernel_ = !positiveKernel_;
}

// The order shapes the picture, as each pass works on what the earlier ones made: noise goes
// through all the later passes, and the tube bends the finished image, scanlines included.
std::vector<rt::ShaderPass> obj_Rastoline_PresetBase::passes() const {
  std::vector<rt::ShaderPass> chain;
  if (settings.noise_enabled) chain.push_back(noisePass(settings));
  if (settings.composite_enabled) {
    chain.push_back(compositePass(settings, texelOf(settings), positiveKernel_));
    if (settings.composite_secondpass_enabled)
      chain.push_back(compositePass(settings, texelOf(settings) * 0.5, positiveKernel_));
    // Belongs to the composite group, so switching that off drops the bleeding too, whatever its
    // value.
    if (settings.composite_bleeding != 0) chain.push_back(bleedingPass(settings));
  }
  if (settings.television_enabled) chain.push_back(televisionPass(settings));
  if (settings.chromatic_enabled) chain.push_back(chromaticPass(settings));
  if (settings.scanline_enabled) chain.push_back(scanlinePass(settings));
  if (settings.tube_enabled) chain.push_back(tubePass(settings));
  return chain;
}

}  // namespace vq

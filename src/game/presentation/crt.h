#pragma once

#include <vector>

#include "game/core/game.h"

namespace vq {

/// What the screen filter does to the picture, stage by stage.
struct CrtSettings {
  bool rastoline_enabled = true;
  int game_lines = 180;

  bool noise_enabled = true;
  double noise_magnetude = 0.25;
  double noise_offset = 0;
  double static_magnetude = 0.1;
  double static_offset = 0;
  double dirt_magnetude = 0.35;

  bool composite_enabled = true;
  bool composite_secondpass_enabled = true;
  double composite_distortion = 0.25;
  double composite_artifact = 0.07;
  double composite_fringing = 0.8;
  double composite_bleeding = 1;

  bool television_enabled = true;
  double television_brightness = 0;
  double television_contrast = 0.05;
  double television_saturation = 0.85;
  double television_sharpness = -1;

  bool chromatic_enabled = true;
  double chromatic_magnetude = 0.5;

  bool scanline_enabled = true;
  int scanline_count = 224;
  double scanline_magnetude = 1;

  bool tube_enabled = true;
  double tube_distortion = 0.3;
};

enum class CrtPreset { base, BW, Composite, RGB, Scanline_Only, SVideo, Tube_Only, VHS };

CrtSettings scr_Rastoline_Settings(CrtPreset preset);

/// Shows the world picture as an old television would, under the interface.
class obj_Rastoline_PresetBase : public Object {
 public:
  explicit obj_Rastoline_PresetBase(Game& owner, CrtPreset preset = CrtPreset::base);

  CrtSettings settings;
  /// Switches the filter on or off by the player's option.
  Timer syncOption{this, [this] { settings.rastoline_enabled = game.options.crtFilter; }};

  void drawOverlayBegin(Draw& draw) override;

 private:
  void advanceNoise();
  std::vector<rt::ShaderPass> passes() const;
  /// Returns the buffer that holds the result.
  rt::Surface runChain(Draw& draw, rt::Surface source);

  double noiseTimer_ = 0;
  bool positiveKernel_ = false;
};

}  // namespace vq

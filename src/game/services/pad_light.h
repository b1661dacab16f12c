#pragma once

#include <array>
#include <optional>

#include "game/dialogue/pad_feedback.h"

namespace vq {

/// Drives the light bars and the speakers of the pads: the colour of the mission or the partner, a
/// blink for each page, the colour of each answer, and the sounds of the scanner and the AI.
class objCTRLPS4 : public PadFeedback {
 public:
  /// It takes the AI's reactions off the main speakers, so it stays only where a port that can reach
  /// the pads' speakers says so.
  explicit objCTRLPS4(Game& owner, bool stays = false) : PadFeedback(owner), stays_(stays) {}

  void create() override;
  void roomStart() override;
  void step() override;
  void roomEnd() override;

  void textOpened() override { blink_.arm(2_ticks); }
  void pageTurned() override { blink_.arm(2_ticks); }
  void pageShaken(Sound cry) override;
  void answerTaken(Choice choice, std::optional<AiEmote> emote) override;
  void answersGone() override { restore_.arm(1_ticks); }
  void scanCompleted(Sound result) override { playOnFirstPad(result); }

 private:
  static constexpr std::size_t padsWithSpeakers = 4;

  void findSpeakers();
  void takeColourOf(std::optional<Mission> mission);
  void light(Colour colour);
  void blink();
  void playOn(int slot, Sound sound);
  void playOnFirstPad(Sound sound);

  bool stays_;
  Colour col = rt::white;
  Colour col_current = rt::white;  ///< What the bar returns to after a blink or an answer.
  std::array<rt::Emitter, padsWithSpeakers> emit;
  bool scanPlay = false;  ///< The scan under way has been heard.

  Timer adopt_{this, [this] { light(col_current = col); }};
  Timer blink_{this, [this] { blink(); }};
  Timer restore_{this, [this] { light(col_current); }};
};

}  // namespace vq

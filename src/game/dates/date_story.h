#pragma once

#include "game/core/fade.h"
#include "game/dates/figures.h"
#include "game/dialogue/talker.h"

namespace vq::dates {

/// Plays one step: shows the partner in the mood of each page, and leaves when the talk is over.
class objDateStory : public Talker {
 public:
  objDateStory(Game& owner, Step step, Partner partner);

  void create() override;
  void roomStart() override;

 protected:
  void compose(Talk& talk) override { step_.write(talk, revisit_); }
  void pageShown(const Line& page) override { portrait_->show(page.emotion); }
  void answered(Choice) override { trackAns = step_.trackAns; }
  void textClosed() override;

 private:
  void leave();
  void route();

  Step step_;
  Partner partner_;
  bool revisit_;
  Handle<Portrait> portrait_;
  FadeCue fade_{this, game, [this] { route(); }};
};

}  // namespace vq::dates

#pragma once

#include <array>
#include <vector>

#include "game/core/game.h"

namespace vq {

/// Which of the player's two volumes a sound follows.
enum class Channel { effects, music };

enum class SoundFade { none, fading, done };

/// A looping sound of a room.
struct SoundSlot {
  Sound useSound = "sndNothing"_snd;
  double vol = 1;  ///< A share of the channel's volume.
  Channel channel = Channel::effects;
  int priority = 1;
  bool thisRoomSFX = false;  ///< Stops when the room ends, where others play on into the next.
  Key checkIf = {};          ///< Starts only once this is done.
};

/// A sound, left playing by an earlier room, that this room holds at a level of its own.
struct HeldSound {
  Sound useSound = "sndNothing"_snd;
  double vol = 1;
  Channel channel = Channel::effects;
  bool keep = false;  ///< Stays at this level when the room ends.
};

/// Keeps its sounds at their levels whatever else changes them, and can fade the first one out.
class SoundKeeper : public Object {
 public:
  static constexpr std::size_t slotCount = 6;

  using Object::Object;

  SoundFade fadeMe = SoundFade::none;  ///< Set to `fading` to take the first slot out.

 protected:
  static constexpr int rampMilliseconds = 1000;

  double volumeOf(Channel channel) const;
  void holdAt(Sound sound, double level);
  void startKeeping() { reapply_.arm(45_ticks); }
  void stepFade(Sound sound, double& vol);

 private:
  virtual void applyLevels() = 0;

  Timer reapply_{this, [this] {
                   applyLevels();
                   reapply_.arm(8_ticks);
                 }};
  bool stopping_ = false;
};

/// Starts a room's music and ambience. What is playing already is never restarted.
class objSoundBGM : public SoundKeeper {
 public:
  using SoundKeeper::SoundKeeper;

  std::array<SoundSlot, slotCount> slots;

  /// Music, in the first free slot. It is registered as that layer of `currentMusic`.
  objSoundBGM& theme(Sound sound, double vol = 1, std::size_t layer = 0);
  /// The same for `currentAmb`, on the effects channel and in the last free slot.
  objSoundBGM& ambience(Sound sound, double vol = 1, std::size_t layer = 0);
  /// Any other loop, in the last free slot.
  objSoundBGM& loop(const SoundSlot& slot);

  void roomStart() override;
  void step() override { stepFade(slots[0].useSound, slots[0].vol); }
  void roomEnd() override;

 private:
  friend objSoundBGM& scr_colABGM(objSoundBGM& controller);

  double levelOf(const SoundSlot& slot) const { return slot.vol * volumeOf(slot.channel); }
  void applyLevels() override;
  void pollGates();

  std::array<bool, slotCount> played_{};
  Timer poll_{this, [this] { pollGates(); }};
};

/// Turns playing sounds down, or up, while the player is in the room.
class objSoundVol : public SoundKeeper {
 public:
  using SoundKeeper::SoundKeeper;

  std::array<HeldSound, slotCount> slots;
  bool notFade = false;  ///< Leaves the first slot out of `currentFaded`.
  bool taking = false;   ///< The player leaves only to take an item, so the levels stay as they are.

  /// Fills the first free slot.
  objSoundVol& hold(const HeldSound& slot);

  void create() override;
  void roomStart() override;
  void step() override { stepFade(slots[0].useSound, slots[0].vol); }
  void roomEnd() override;

 private:
  void applyLevels() override;

  std::array<double, slotCount> volSet_{};  ///< Each slot's channel volume at room start.
};

enum class StopFade { atOnce, twoSeconds, fourSeconds };

/// Takes out sounds that an earlier room left playing.
class objSoundStop : public Object {
 public:
  using Object::Object;

  objSoundStop& stop(Sound sound, StopFade fade = StopFade::atOnce);

  void roomStart() override;
  void step() override;
  void roomEnd() override;

 private:
  struct Slot {
    Sound useSound;
    StopFade fadeMe;
  };

  std::vector<Slot> slots_;
  bool soundCheck_ = false;
};

}  // namespace vq

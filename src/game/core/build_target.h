#pragma once

namespace vq {

enum class Target { desktop, handheld, touch, playStation4, playStation5, switchConsole, xbox };
enum class Store { none, steam, epic };

/// What the game was built for. It is a value, so that one test program covers every target.
struct BuildTarget {
  Target target = Target::desktop;
  Store store = Store::none;
  bool developer = false;

  /// The handheld PC is a desktop with a 16:10 screen.
  bool desktop() const { return target == Target::desktop || handheld(); }
  bool handheld() const { return target == Target::handheld; }
  bool touch() const { return target == Target::touch; }
  bool console() const { return !desktop() && !touch(); }

  /// The target that the build constants name.
  static BuildTarget ofThisBuild();
};

}  // namespace vq

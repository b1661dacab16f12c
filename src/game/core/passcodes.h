#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vq {

/// The codes of the game's locks. Clue texts embed them by name, so they can be changed here alone.
struct Passcodes {
  std::string agMachPass = "SOUP FOR SEVEN";
  std::string agPass01a = "17";
  std::string agPass01b = "40";
  std::string zizadePass = agPass01b + agPass01a;
  std::string zeduPass = zizadePass;
  std::string agPass02a = "63";
  std::string agPass02b = "08";
  std::string davaPass = agPass02a + agPass02b;
  std::string agPass03a = "21";
  std::string agPass03b = "95";
  std::string rizoduPass = agPass03a + agPass03b;
  std::string cav1pass01 = "GLIDER";
  std::string cav2pass01 = "CANARY";
  std::string cav2pass02 = "7310";
  std::string cav3pass01 = "CARROTS";
  std::string cav3pass02a = "092241";
  std::string clb2pass01 = "604118";
  std::string clb2pass02 = "LOLLIPOP";
  std::string clb3pass01 = "52613";
  std::string com3pass01 = "GANNETS";
  std::string com3pass02 = "WILLIAM";
  std::string hadrelPass = "COCOA";
  std::string jerkCode = "5K2M7P1Q";  ///< Stands in while a lock's clue has not been found.

  /// Every code with its name, pieces before the codes that are joined from them.
  std::vector<std::pair<std::string_view, std::string*>> named();
};

}  // namespace vq

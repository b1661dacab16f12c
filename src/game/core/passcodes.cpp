/*
 * Pairs each code with its name and a pointer to the string itself, so a caller can read or change
 * it. The pointers last only as long as this object. Joined codes are built at construction and do
 * not follow a later change to a piece.
 */
#include "game/core/passcodes.h"

namespace vq {

std::vector<std::pair<std::string_view, std::string*>> Passcodes::named() {
  return {{"agMachPass", &agMachPass},   {"agPass01a", &agPass01a},   {"agPass01b", &agPass01b},
          {"zizadePass", &zizadePass},   {"zeduPass", &zeduPass},     {"agPass02a", &agPass02a},
          {"agPass02b", &agPass02b},     {"davaPass", &davaPass},     {"agPass03a", &agPass03a},
          {"agPass03b", &agPass03b},     {"rizoduPass", &rizoduPass}, {"cav1pass01", &cav1pass01},
          {"cav2pass01", &cav2pass01},   {"cav2pass02", &cav2pass02}, {"cav3pass01", &cav3pass01},
          {"cav3pass02a", &cav3pass02a}, {"clb2pass01", &clb2pass01}, {"clb2pass02", &clb2pass02},
          {"clb3pass01", &clb3pass01},   {"com3pass01", &com3pass01}, {"com3pass02", &com3pass02},
          {"hadrelPass", &hadrelPass},   {"jerkCode", &jerkCode}};
}

}  // namespace vq

#include "rooms_to_come.h"

#include <algorithm>

#include "game/content.h"
#include "support/folders.h"

namespace vq::test {
namespace {

using enum Room;

// clang-format off
constexpr Room roomsToCome[] = {
    // Later visits to the first domes
    cutAgroMach2_2, cutAgroMach2_3, cutAgroMach3_0,
    // The second comms mission
    comms2OutA1, comms2OutC3, comms2OutStart, comms2start, commsB1F, commsB2F, commsB3F, commsB4F, commsB5F,
    commsB6F, cutComms2expl1, cutComms2expl2, cutComms2expl3, cutComms2expl4,
    // The second mines mission
    caves21F02, caves21F03, caves22F00, caves22F01, caves22F02, caves23F00, caves23F01, caves23Ftube,
    caves24F01, caves24F02, caves2conRoom, caves2entrance, caves2maint, caves2sepRoom, caves2start,
    caves2treatRoom, cutCav2drone01, cutCav2drone02, cutCav2drone03, cutCav2drone04, cutCav2drone05,
    cutCav2drone06,
    // The second Colony B mission
    colB2ICUR2, colB2OR, colB2exam, colB2hallL, colB2hallR, colB2hallTop, colB2rec, colB2start, colB2xray,
    cutColB2recepSwitch,
    // The second domes mission
    agro201, agro202, agro203, agro2decon, agro2garden, agro2lobby, agro2start, cutAgroAnalyzer1,
    cutAgroAnalyzer2, cutAgroAnalyzer2_0, cutAgroAnalyzer2_1, cutAgroAnalyzer2_2, cutAgroAnalyzer2_3,
    // The terraforming fields
    terraHall01, terraRoom01, terraRoom02, terraStart, terraTube,
    // The third comms mission
    comms3D1, comms3D1right, comms3D2, comms3D3right, comms3D4, comms3D4right, comms3D5, comms3D5right,
    comms3Dbase01, comms3start, cutComms3end1,
    // The third mines mission
    caves3blueLeft, caves3blueRight01, caves3blueStn, caves3core, caves3entrance, caves3greenLeft,
    caves3greenStn, caves3redRight, caves3redStn, caves3start, caves3yellowRight, caves3yellowStn,
    cutCav3AbraTerm, cutCav3BinhTerm, cutCav3FreyaTerm, cutCav3MauriceTerm, cutCav3MauriceTermInit,
    cutCav3end2, cutCav3energySource, cutCav3ent, cutCav3holo, cutCav3lights, cutCav3voziBody,
    // The third Colony B mission
    colB3hallA, colB3hallAsouth, colB3hallB, colB3hallC, colB3hallD, colB3mess, colB3passage, colB3room01,
    colB3room02, colB3room05, colB3ship, colB3start, cutColB3foodProc, cutColB3terminal02,
    cutColB3terminal02_menu01, cutColB3terminal02_menu02, cutColB3terminal02_menu03, cutColB3terminal02a,
    cutColB3terminal02b, cutColB3terminal02c, cutColB3voveraBody, cutColB3voveraBody2, cutColB3voveraBody3,
    // The third domes mission
    agro301, agro302, agro303, agro304, agro305, agro306, agro307, agro3hub, agro3left, agro3right,
    agro3start, cutAgro3rizoduBody,
    // The rift
    riftMain, cutRiftLookout01, cutRiftLookout02, cutRiftLookout03,
    // The endings
    cutEndQuibri01, cutEndQuibri02, cutEndQuibri03, cutEndQuibri04, cutEndVornal01, cutEndVornal02,
    cutEndVornal03, cutEndVornal04, cutEndVornal05, cutEndVornal06, cutEndVornal07, cutEndVornal08,
    cutEndVornal09, cutEndVornal10, cut_day16_end00, cut_day16_end01, cut_day16_end01a, cut_day16_end01b,
    cut_day16_end02, cut_day16_end03a, cut_day16_end03b, cut_day16_end04, cut_day16_end05, cut_day16_final01,
    dateEnd1, dateEnd2, dateEnd2a, dateEnd3, titleEndCredits, titleTheEnd,
    // The demonstration and the developer rooms
    demo1, demoEnd, titleDemo, titleSkip2,
};
// clang-format on

}  // namespace

bool stillToCome(Room room) { return std::ranges::count(roomsToCome, room) > 0; }

const Content& contentWithStandIns() {
  static const Content content = [] {
    Content built = loadContent(support::bakedFolder());
    for (const Room room : roomsToCome)
      if (!built.rooms.has(room)) built.rooms.add(room, [](RoomSetup&) {});
    return built;
  }();
  return content;
}

}  // namespace vq::test

#include "game/world/home/home.h"

#include <initializer_list>

#include "game/presentation/overlays.h"
#include "game/world/home/dressing.h"
#include "game/world/home/rooms.h"

namespace vq {

void addHomeRooms(Rooms& rooms) {
  const auto place = [&rooms](void (*fill)(RoomSetup&), rt::Plan plan, std::initializer_list<Room> variants) {
    const auto setUp = [fill](RoomSetup& room) {
      home::showAct(room);
      home::showSky(room);
      room.add<objFXflicker>();
      fill(room);
    };
    for (const Room variant : variants) rooms.add(variant, setUp, plan);
  };

  using enum Room;
  place(home::hub, "colAhub"_plan, {colAhub, colAhub_act2, colAhub_act4});
  place(home::quartersHall, "colAHallE"_plan, {colAHallE, colAHallE_act2});
  place(home::commandHall, "colAHallF"_plan, {colAHallF, colAHallF_act2});
  place(home::cabin, "colAPlayerRoom"_plan, {colAPlayerRoom});
  place(home::messHall, "colAmessHall"_plan, {colAmessHall});
  place(home::controlRoom, "hdlRoom"_plan, {hdlRoom});
  place(home::core, "aiRoom"_plan, {aiRoom, aiRoom_act4});
  place(home::shuttleBay, "colAMission"_plan, {colAMission});
  place(home::holoChamber, "holoSim"_plan, {holoSim, holoSim_act4});
  place(home::hangar, "colAShip"_plan, {colAShip, colAShip_act4, colAShip_end});
  rooms.add(cut_day15_ship, home::shipTalk);
}

}  // namespace vq

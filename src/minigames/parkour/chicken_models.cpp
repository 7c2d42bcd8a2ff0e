/*
 * Maps a level to its skin number, 0 when out of range, before borrowing.
 */
#include "minigames/parkour/chicken_models.h"

#include "minigames/parkour/parkour_game_ctrl.h"

namespace ParkourGame {

Node& TakeChicken(int lv, Node& parent, bool showShadow) {
    return BorrowChicken(ParkourGameCtrl::GetSkin(lv), parent, showShadow);
}

}  // namespace ParkourGame

/*
 * Refits the column in every late frame.
 */
#include "windows/hud/panels/side_column_fit.h"

void SideColumnFit::OnLateFrame() {
    const Vec3 floorTop = floor->LocalToWorld({0, floor->Size().y * (1 - floor->Pivot().y), 0});
    const float room = node().LocalPosition().y - node().Parent()->WorldToLocal(floorTop).y;
    const float height = node().Size().y;
    // With 300 of room, a height of 400 gives 0.75; without room it stays 1.
    const float scale = room > 0 && height > room ? room / height : 1;
    if (scale != node().LocalScale().x) node().SetLocalScale(scale);
}

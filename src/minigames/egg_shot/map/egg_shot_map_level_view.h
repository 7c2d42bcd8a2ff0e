#pragma once

#include "framework/prelude.h"

namespace EggShot {

class EggShotLevelModelView;

/// The place of one level on the map; it has a marker while it is near the camera.
class EggShotMapLevelView {
public:
    EggShotMapLevelView(Node& itemGO, int lv);

    float Z() const;
    void SetData();
    void ClearData();

    Handle<Node> ItemGO;
    int curLv;

private:
    Handle<EggShotLevelModelView> modelView;
};

}  // namespace EggShot

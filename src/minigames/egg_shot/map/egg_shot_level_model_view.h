#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace EggShot {

/// A level's marker on the map: a tower until it is won, then a flag. The next level's has the battle button.
class EggShotLevelModelView : public Component {
public:
    void Init();
    void SetData(int lv);
    void ClearData();

private:
    void OnBattleClick();

    Handle<Node> modelTr, flagTr, battleTr, levelTr;
    Handle<Label> txtBattleLv, txtLv;
    int level = 0;
};

}  // namespace EggShot

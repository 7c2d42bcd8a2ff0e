/*
 * Dresses a pooled marker by comparing its level with the next one to win, and lets only that next
 * level's button open the level window.
 */
#include "minigames/egg_shot/map/egg_shot_level_model_view.h"

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/pool/object_pool.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"
#include "minigames/egg_shot/egg_shot_ctrl.h"
#include "minigames/egg_shot/egg_shot_mgr.h"
#include "minigames/egg_shot/windows/farm_egg_shot_level_window.h"

namespace EggShot {

void EggShotLevelModelView::Init() {
    // A pooled marker may come back with this component already on it; without the return its
    // button would get a second listener.
    if (modelTr) return;
    modelTr = At("model");
    flagTr = At("flag");
    Get<Canvas>("uiBattle/Canvas").SetCamera(EggShotCtrl::Instance().m_camera.Ptr());
    battleTr = At("uiBattle/Canvas/Battle");
    txtBattleLv = battleTr->Get<Label>("level");
    levelTr = At("uiBattle/Canvas/Level");
    txtLv = levelTr->Get<Label>("level");
    Util::AddListener(battleTr->Get<Button>("btnBattle"), this, &EggShotLevelModelView::OnBattleClick);
}

void EggShotLevelModelView::SetData(int lv) {
    level = lv;
    // With 3 levels won, 1 to 3 show flags, 4 the tower with the button, and 5 onwards a tower
    // with a plain label.
    const int next = EggShotMgr::Instance().Lv() + 1;
    modelTr->SetActive(lv >= next);
    flagTr->SetActive(lv < next);
    battleTr->SetActive(lv == next);
    levelTr->SetActive(lv != next);
    Util::SetText(lv == next ? txtBattleLv : txtLv, "Level {0}", lv);
}

void EggShotLevelModelView::ClearData() {
    ObjectPool::Recycle(node());
}

void EggShotLevelModelView::OnBattleClick() {
    SoundMgr::PlaySound("click");
    // The button was shown by the count at SetData; levels won since then are caught here.
    if (level == EggShotMgr::Instance().Lv() + 1) FarmEggShotLevelWindow::OpenWindow(level);
}

}  // namespace EggShot

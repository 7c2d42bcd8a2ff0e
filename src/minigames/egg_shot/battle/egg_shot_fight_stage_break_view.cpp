/*
 * Throws one piece of a collapsing tower along a curved path while it tilts, then hides it. The
 * resting pose is stored at construction, and Reset restores it for the next fight. Until Break
 * runs, the hidden piece also marks the place of a storey for Holds.
 */
#include "minigames/egg_shot/battle/egg_shot_fight_stage_break_view.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "minigames/egg_shot/egg_shot_ctrl.h"

namespace EggShot {

EggShotFightStageBreakView::EggShotFightStageBreakView(Node& itemGO)
    : ItemGO(itemGO), defaultPos(itemGO.LocalPosition()), defaultEuler(itemGO.LocalEuler()) {
    itemGO.SetActive(false);
}

bool EggShotFightStageBreakView::Holds(Vec3 point, Vec3 half) const {
    // The box follows the world axes whatever the piece's rotation, and its faces count as inside.
    const Vec3 off = glm::abs(point - ItemGO->Position());
    return off.x <= half.x && off.y <= half.y && off.z <= half.z;
}

void EggShotFightStageBreakView::Reset() {
    Tween::KillAll(*ItemGO);
    ItemGO->SetLocalPosition(defaultPos);
    ItemGO->SetLocalEuler(defaultEuler);
    ItemGO->SetActive(false);
}

void EggShotFightStageBreakView::Break(Vec3 explodePos) {
    Node& piece = *ItemGO;
    Tween::KillAll(piece);
    piece.SetActive(true);
    const Vec3 tilt{Random::Range(-maxTilt, maxTilt), piece.Euler().y, Random::Range(0, maxTilt)};
    Tween::Rotate(piece, tilt, EggShotCtrl::breakFlyTime * tiltShare).SetEase(Ease::Linear);
    // At the end the piece is hidden where it landed; Reset is what brings it home.
    Tween::MoveAlong(piece, EggShotCtrl::GetBreakPath(piece.Position(), explodePos, forwardMul),
                     EggShotCtrl::breakFlyTime, PathType::CatmullRom)
        .SetEase(Ease::InSine)
        .OnComplete(piece, [&piece] { piece.SetActive(false); });
}

}  // namespace EggShot

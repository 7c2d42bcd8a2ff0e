/*
 * Shears sheep one after another with a clipper that eases after the finger. Each frame of a drag
 * moves the clipper and then cuts at most one piece of wool near the blade: the piece is hidden, a
 * puff is shown and a loose lump falls. The last piece counts the sheep and walks it off, after
 * which the next one comes or the game is over. From that cut until the next sheep stands,
 * inChangeSheep shuts out the finger.
 */
#include "farm/tasks/mini_game_sheep_ctrl.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "farm/farm_tools.h"
#include "framework/core/send.h"
#include "framework/pool/object_pool.h"

namespace {

constexpr int limitWoolCount = 8;
constexpr float smoothTime = 0.25f, walkTime = 1;  // seconds
constexpr float dragPerScreen = 2;                 // units for a drag across the whole screen
constexpr Vec3 maxOffset{1, 0.75f, 0};
constexpr Vec3 offStage{3, 0, 0};
constexpr Vec3 sideOn{0, 90, 0};
constexpr float cutRadius = 0.15f;
constexpr float bladeDepth = 0.1f;  // how far behind the clipper the wool is taken to be

}  // namespace

void MiniGameSheepCtrl::Init(AnimalType type) {
    BaseMiniGameCtrl::Init(type);
    barberTr = At("Barber");
    defaultBarberPos = barberTr->LocalPosition();
    animBarber = barberTr->Get<Animator>();
    barberCenter = barberTr->At("Center");
    psWool = At("fx_wool");
    psWool->SetActive(false);
    sheepPoint = At("SheepPoint");
    defaultSheepPos = sheepPoint->LocalPosition();
    for (int i = 0; i < limitWoolCount; ++i) woolList.emplace_back(node());
}

void MiniGameSheepCtrl::PreStart() {
    BaseMiniGameCtrl::PreStart();
    inChangeSheep = dragging = false;
    animBarber->SetBool("InWorking", false);
    ResetWool();
    SpawnSheep();
    targetPos = defaultBarberPos;
    barberTr->SetLocalPosition(defaultBarberPos);
}

void MiniGameSheepCtrl::GameOver() {
    BaseMiniGameCtrl::GameOver();
    // OnFrame returns early once the game has ended, so the clipper has to be switched off here.
    animBarber->SetBool("InWorking", false);
    ResetWool();
}

float MiniGameSheepCtrl::GetTotalProgress() const {
    const auto pieces = static_cast<float>(sheepWoolList.size()), left = static_cast<float>(idleSheepWoolList.size());
    // A sheep being changed is already in CurCount, so its cut wool is left out. With a target of
    // 2, one sheep done and 5 of 20 pieces left on the second, the result is (0.75 + 1) / 2 =
    // 0.875.
    const float cut = inChangeSheep || sheepWoolList.empty() ? 0 : 1 - left / pieces;
    return (cut + static_cast<float>(CurCount())) / static_cast<float>(targetCount);
}

void MiniGameSheepCtrl::SpawnSheep() {
    sheepTr = ObjectPool::Get("SheepModel", Format("Sheep{0:00}", curSheepID), *sheepPoint);
    sheepTr->SetLocalEuler(sideOn);
    sheepTr->SetLocalScale(1.f);
    animSheep = sheepTr->Get<Animator>("sheepBo_1");
    sheepWoolList = idleSheepWoolList = farm::Named(sheepTr->Descendants(), "wool");
    for (const auto& piece : sheepWoolList) piece->SetActive(true);

    sheepPoint->SetLocalPosition(defaultSheepPos + offStage);
    SetWalking(true);
    walk = Tween::LocalMove(*sheepPoint, defaultSheepPos, walkTime).OnComplete(this, [this] {
        inChangeSheep = false;
        SetWalking(false);
    });
}

void MiniGameSheepCtrl::RecycleSheep() {
    // The model goes back to the pool with its fleece whole. Clearing the lists then drops the
    // handles to its pieces.
    for (const auto& piece : sheepWoolList) piece->SetActive(true);
    sheepWoolList.clear();
    idleSheepWoolList.clear();
    ObjectPool::Recycle(*sheepTr);
    sheepTr = nullptr;
}

void MiniGameSheepCtrl::SetWalking(bool walking) {
    animSheep->SetBool("IsIdle", !walking);
    if (walking) animSheep->SetTrigger("Walk");
}

void MiniGameSheepCtrl::OnFrame() {
    if (!isStarted) return;
    // A finger that comes down while the sheep are being changed starts its drag once the new one stands.
    const bool held = Input::Held() && !inChangeSheep;
    if (held && !dragging) {
        firstInputPos = Input::Position();
        // A new drag goes on from the last target, so the clipper does not jump to the finger.
        lastPos = targetPos;
    }
    dragging = held;
    animBarber->SetBool("InWorking", held);
    if (!held) return;
    MoveBarber();
    CheckBarber();
}

void MiniGameSheepCtrl::MoveBarber() {
    const Vec2 drag = (Input::Position() - firstInputPos) / Screen::Size() * dragPerScreen;
    // Half the screen's width is 1 unit, enough to go from the middle to the side limit. The z
    // limit of 0 keeps the clipper in its plane.
    targetPos = glm::clamp(lastPos + Vec3(drag, 0), defaultBarberPos - maxOffset, defaultBarberPos + maxOffset);
    barberTr->SetLocalPosition(SmoothDamp(barberTr->LocalPosition(), targetPos, velocity, smoothTime, Clock::Delta()));
}

void MiniGameSheepCtrl::CheckBarber() {
    const Vec3 blade = barberCenter->Position();
    // Pieces are matched by x and y alone, so the aim allows for the camera's tilt: at a pitch of
    // 30 degrees it lies 0.1 * 0.577, about 0.058, below the blade.
    const Vec2 aim(blade.x, blade.y - bladeDepth * std::tan(Radians(m_camera->node().LocalEuler().x)));
    const auto found = std::ranges::find_if(idleSheepWoolList, [aim](const Handle<Node>& piece) {
        return glm::distance(Vec2(piece->Position()), aim) <= cutRadius;
    });
    if (found == idleSheepWoolList.end()) return;

    Node& fluff = GetPsWool();
    fluff.SetPosition(blade);
    fluff.SetActive(true);

    Node& piece = **found;
    piece.SetActive(false);
    // The lump starts at the piece's place but at the blade's depth. If all the lumps are still
    // falling there is none to drop, yet the piece is cut and counted all the same.
    if (MiniGameSheepWoolView* view = GetWoolView()) view->Move(curSheepID, Vec3(Vec2(piece.Position()), blade.z));
    idleSheepWoolList.erase(found);
    Send::SendMsg<SendType::FarmMiniGameCountChange>();
    if (idleSheepWoolList.empty()) FinishSheep();
}

void MiniGameSheepCtrl::FinishSheep() {
    // Set before the count rises, as SetCurCount sends a message: a listener that read
    // GetTotalProgress would otherwise have this sheep counted twice.
    inChangeSheep = true;
    SetCurCount(CurCount() + 1);
    const bool more = CurCount() < targetCount;
    SetWalking(true);
    if (!more) GameOver();

    // A first sheep can be finished while it is still walking in; without this, the end of that
    // walk would clear inChangeSheep during the exit.
    walk.Kill();
    walk = Tween::LocalMove(*sheepPoint, defaultSheepPos - offStage, walkTime).OnComplete(this, [this, more] {
        RecycleSheep();
        if (more) SpawnSheep();
    });
}

void MiniGameSheepCtrl::ResetWool() {
    for (MiniGameSheepWoolView& view : woolList) view.Reset();
}

Node& MiniGameSheepCtrl::GetPsWool() {
    // A hidden copy counts as free, and a new one is cloned only when all are showing. The pattern
    // itself stays hidden.
    for (const auto& copy : psWoolList) {
        if (!copy->ActiveSelf()) return *copy;
    }
    return *psWoolList.emplace_back(Scene::Clone(*psWool, *psWool->Parent()));
}

MiniGameSheepWoolView* MiniGameSheepCtrl::GetWoolView() {
    // The first pass spares wool of this kind that lies on the ground, and the second takes it.
    // Neither takes a lump in mid-fall, so null means that all are falling.
    for (const bool force : {false, true}) {
        for (MiniGameSheepWoolView& view : woolList) {
            if (view.CanUse(curSheepID, force)) return &view;
        }
    }
    return nullptr;
}

/*
 * Switches a decoration's model on once its info reaches the level of this view, and borrows an
 * offer panel from the farm view until then. Refresh is the one entry: it compares levels, plays
 * the entrance if the model was hidden, and returns or updates the panel.
 */
#include "farm/scene/farm_decoration_view.h"

#include "farm/farm_tools.h"
#include "farm/model/farm_info.h"
#include "farm/scene/farm_view.h"
#include "framework/time/co_delegator.h"

namespace {

constexpr float bounceTime = 0.5f, stoneFallTime = 0.25f, stoneInterval = 0.1f;  // seconds
constexpr Vec3 stoneLift{0, 0.5f, 0};

}  // namespace

FarmDecorationView::FarmDecorationView(FarmView& view, FarmDecorationType kind, Node& model, int level)
    : type(kind),
      info(view.farmInfo->GetDecorationInfo(kind)),
      farmView(view),
      showLv(level),
      tr(model),
      center(model.Find("Center")),
      defaultPoint(model, false) {
    if (type == FarmDecorationType::Road) pieceList = farm::Named(model.Children(), "Point");
    Refresh(true);
}

bool FarmDecorationView::IsBought() const {
    // Road pieces share one info: at level 2 the pieces with showLv 1 and 2 are bought and the
    // third is not.
    return info->Lv.Value() >= showLv;
}

void FarmDecorationView::Refresh(bool isInit) {
    if (!info) return;
    const bool bought = IsBought();
    // This must come before SetActive, as the model's own hidden state is what marks a fresh
    // purchase.
    if (bought && !isInit && !tr->ActiveSelf()) Appear();
    tr->SetActive(bought);
    ShowLockUI(!bought);
}

void FarmDecorationView::Appear() {
    if (type == FarmDecorationType::Road) {
        CoDelegator::StartTask(this, DelayRoad());
    } else if (type == FarmDecorationType::House_1) {
        farm::DropBuilding(*tr, defaultPoint.pos);
    } else {
        tr->SetPosition(defaultPoint.pos + farm::dropHeight);
        Tween::Move(*tr, defaultPoint.pos, bounceTime).SetEase(Ease::OutBounce);
    }
}

Routine FarmDecorationView::DelayRoad() {
    for (const auto& piece : pieceList) piece->SetLocalPosition(piece->LocalPosition() + stoneLift);
    co_await NextFrame();
    for (const auto& piece : pieceList) {
        // The pieces are taken to rest at local height 0. A fall lasts 0.25 s and the next starts
        // after 0.1 s, so up to three overlap.
        Tween::LocalMove(*piece, Axis::Y, 0, stoneFallTime);
        co_await Seconds(stoneInterval);
    }
}

void FarmDecorationView::ShowLockUI(bool show) {
    if (!show) {
        if (DecorationLockUI) farmView.RecycleDecorationLockUI(*DecorationLockUI);
        DecorationLockUI = nullptr;
    } else if (DecorationLockUI) {
        DecorationLockUI->Refresh();
    } else if (!info->IsLock(showLv)) {
        DecorationLockUI = &farmView.GetDecorationLockUI();
        DecorationLockUI->SetView(this);
    }
}

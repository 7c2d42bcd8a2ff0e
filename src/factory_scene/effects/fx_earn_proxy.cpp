/*
 * Shows an amount for two seconds, then hides and hands itself to the owner's callback. `Init` has
 * to run before `Use`, which needs the handles bound there; `Add` raises the amount while the
 * clock runs on, and `Recycle` drops the callback before the node returns to the pool.
 */
#include "factory_scene/effects/fx_earn_proxy.h"

#include "economy/boosts/boost_mgr.h"
#include "engine/anim/animator.h"
#include "engine/ui/label.h"
#include "framework/pool/object_pool.h"
#include "framework/tools/ac_num_mgr.h"

void FxEarnProxy::Init(Action action, float scale) {
    recycleAction = std::move(action);
    node().SetLocalScale(scale);
    if (animEarn) return;
    animEarn = Get<Animator>();
    txtEarn = Get<Label>("Text");
    srIcon = At("Text/Icon");
}

void FxEarnProxy::Use(double gain, bool showIcon) {
    // A repeated amount keeps its text; the empty check covers a first gain of 0, which equals the
    // initial `lastShow`.
    if (gain != lastShow || valueStr.empty()) {
        lastShow = gain;
        valueStr = "+" + AcNumMgr::ACNumToRound(gain);
    }
    ShowText();
    canUse = false;
    curTime = 0;
    srIcon->SetActive(showIcon);
    SetActive(true);
    animEarn->Rebind();
}

void FxEarnProxy::Add(double gain) {
    lastShow += gain;
    valueStr = "+" + AcNumMgr::ACNumToRound(lastShow);
    ShowText();
}

void FxEarnProxy::ShowText() {
    const float totalMul = BoostMgr::Instance().totalMul;
    txtEarn->SetText(totalMul > 1 ? valueStr + Format("\nx{0}", totalMul) : valueStr);
}

void FxEarnProxy::OnFrame() {
    if (canUse) return;
    curTime += Clock::Delta();
    if (curTime < waitTime) return;
    curTime = 0;
    canUse = true;
    SetActive(false);
    // A copy, since the owner may answer with `Recycle`, which drops the callback.
    if (const Action finished = recycleAction) finished(*this);
}

void FxEarnProxy::Recycle() {
    recycleAction = nullptr;
    canUse = true;
    ObjectPool::Recycle(node(), false);
}

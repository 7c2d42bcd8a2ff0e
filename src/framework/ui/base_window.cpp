/*
 * Takes a window through opening and closing when `WindowMgr` calls `DoOpen` and `DoClose`.
 * `hasOpen` flips before the hooks and animations run, so these may open or close the window
 * again, and the steps after them test the flag anew. The tweens end in `OnOpen` or `OnClose`, and
 * `StopAnim` cuts off a run that the opposite one overtakes. The mask is borrowed from `WindowMgr`
 * on opening and given back in `OnClose`, so it lasts through the closing animation.
 */
#include "framework/ui/base_window.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/press_hold.h"
#include "framework/core/send.h"
#include "framework/pool/local_asset_mgr.h"
#include "framework/settings/sound_mgr.h"
#include "framework/time/co_delegator.h"
#include "framework/tools/util.h"
#include "framework/ui/mask_item_view.h"
#include "framework/ui/window_info.h"
#include "framework/ui/window_mgr.h"

namespace {

constexpr float tipsDepth = -200;
constexpr float overshoot = 1.1f;
constexpr float settleTime = 0.1f;  // seconds from the overshoot back to full size

}  // namespace

void BaseWindow::OnCreate() {
    if (GetWindowInfo().closeOnEmpty) AddCloseCatcher();
    // Before `InitCtrl`, so that a window which misses a control can still open and close.
    canvasGroup = node().GetOrAdd<CanvasGroup>();
    InitCtrl();
}

void BaseWindow::CloseWindow() {
    // The dynamic type gives the name of the derived class, which is the key `WindowMgr` files the
    // window under.
    WindowMgr::CloseWindow(ClassName(typeid(*this)));
}

WindowInfo& BaseWindow::GetWindowInfo() {
    if (!m_windowInfo) m_windowInfo = node().GetOrAdd<WindowInfo>();
    return *m_windowInfo;
}

void BaseWindow::OnClose() {
    FreeMask();
    SetActive(false);
}

void BaseWindow::ClickAndClose() {
    SoundMgr::PlaySound("click");
    CloseWindow();
}

void BaseWindow::DoOpen() {
    if (hasOpen) return;
    // Set before the hooks, since `WindowMgr::CloseWindow` ignores a window that is not open: a
    // hook could not close this one otherwise.
    hasOpen = true;
    const WindowInfo& info = GetWindowInfo();
    node().SetLocalPosition(info.openPos + Vec3(0, 0, info.windowType == WindowType::Tips ? tipsDepth : 0));
    // A closing animation may have left the scale or alpha below 1, and not every opening
    // animation sets both.
    node().SetLocalScale(1.f);
    canvasGroup->alpha = 1;
    if (givingWay) givingWay->alpha = 1;

    // A window that counts as open has to be shown, or it could be neither closed nor opened again. Any hook may also
    // close it, and then nothing more is to be set up.
    Guarded([this] { OnPreOpen(); });
    if (!hasOpen) return;
    Guarded([this] { InitMsg(); });
    SetActive(true);
    PlayOpenAnim();
    if (hasOpen) ShowMask();
    // A window that opens by itself may come up under a finger already on its way to what was there before.
    if (hasOpen && PressHold::Unbidden()) {
        PressHold::Hold(node());
        if (mask) PressHold::Hold(mask->Item());
    }
}

void BaseWindow::GiveWayTo(std::string above) {
    const Handle<Node> content = node().Find("Root");
    if (!content) return;
    givingWay = content->GetOrAdd<CanvasGroup>();
    givingWay->alpha = 0;
    // The lambda captures nothing and takes both values as parameters: a coroutine keeps its
    // parameters, while captures would die with the temporary lambda at the end of this statement.
    CoDelegator::StartTask(this, [](Handle<CanvasGroup> look, std::string name) -> Routine {
        co_await Until([&name] { return !WindowMgr::IsOpen(name); });
        look->alpha = 1;
    }(givingWay, std::move(above)));
}

void BaseWindow::DoClose(bool needPlay) {
    if (!hasOpen) return;
    hasOpen = false;
    Guarded([this] { ClearMsg(); });
    StopListening();
    Guarded([this] { OnPreClose(); });
    if (hasOpen) return;  // the hook has opened it again

    // An opening tween left running would call `OnOpen` on a window that is closing.
    StopAnim();
    if (!needPlay) return OnClose();
    PlayCloseAnim();
    // Without an animation `OnClose` has already run: the mask is given back, or an override may
    // have opened the window again, and then its mask must not fade out.
    if (mask && !hasOpen) mask->ChangeColor(false, GetWindowInfo().animTime);
}

void BaseWindow::PlayOpenAnim() {
    StopAnim();
    const WindowInfo& info = GetWindowInfo();
    const auto opened = [this] { OnOpen(); };
    switch (info.openAnimType) {
        case OpenAnimType::Position:
            node().SetLocalPosition(info.defaultPos);
            tweener = Tween::LocalMove(node(), info.openPos, info.animTime).SetRealTime().OnComplete(this, opened);
            break;
        case OpenAnimType::Scale: PopUp(opened); break;
        // The empty callback leaves `OnOpen` to the fade, so it runs once. With an `animTime` of
        // 0.3 the fade ends at 0.3 s, the scale only at 0.4 s, after settling.
        case OpenAnimType::ScaleAndAlpha: PopUp([] {}); [[fallthrough]];
        case OpenAnimType::Alpha:
            canvasGroup->alpha = 0;
            tweener = Fade(1).OnComplete(this, opened);
            break;
        case OpenAnimType::Custom: Log::Error("未实现"); [[fallthrough]];
        case OpenAnimType::None: Guarded(opened); break;
    }
}

void BaseWindow::PlayCloseAnim() {
    const WindowInfo& info = GetWindowInfo();
    const auto closed = [this] { OnClose(); };
    switch (info.closeAnimType) {
        case OpenAnimType::Position:
            node().SetLocalPosition(info.openPos);
            tweener = Tween::LocalMove(node(), info.defaultPos, info.animTime).SetRealTime().OnComplete(this, closed);
            break;
        // The fade gets no callback, as the scale tween below reports the end for both.
        case OpenAnimType::ScaleAndAlpha: tweener = Fade(0); [[fallthrough]];
        case OpenAnimType::Scale:
            scaleTweener = Tween::Scale(node(), 0.f, info.animTime).SetRealTime().OnComplete(this, closed);
            break;
        case OpenAnimType::Alpha: tweener = Fade(0).OnComplete(this, closed); break;
        case OpenAnimType::Custom: Log::Error("未实现"); [[fallthrough]];
        case OpenAnimType::None: OnClose(); break;
    }
}

void BaseWindow::StopAnim() {
    tweener.Kill();
    scaleTweener.Kill();
}

void BaseWindow::PopUp(std::function<void()> done) {
    const auto settle = [this, done = std::move(done)] {
        // Stored in the same member, so that `StopAnim` reaches whichever half of the pop-up is
        // running.
        scaleTweener = Tween::Scale(node(), 1.f, settleTime).SetRealTime().OnComplete(this, done);
    };
    node().SetLocalScale(0.f);
    scaleTweener = Tween::Scale(node(), overshoot, GetWindowInfo().animTime).SetRealTime().OnComplete(this, settle);
}

Tween BaseWindow::Fade(float alpha) {
    return Tween::Field(canvasGroup, canvasGroup->alpha, alpha, GetWindowInfo().animTime).SetRealTime();
}

void BaseWindow::AddCloseCatcher() {
    const Element* source = LocalAssetMgr::Load_UIPrefab("WindowClose");
    if (!source) return;
    Node& emptyClose = Scene::Instantiate(*source, node());
    emptyClose.layer = node().layer;
    emptyClose.name = "EmptyClose";
    emptyClose.SetAsFirstSibling();
    // Not wired with `Listen`, which lasts until the window closes: the catcher is made once and
    // has to work at every opening.
    Util::AddListener(emptyClose.Get<Button>(), this, &BaseWindow::CloseWindow, false);
}

void BaseWindow::ShowMask() {
    const WindowInfo& info = GetWindowInfo();
    if (!info.mask) return FreeMask();
    // Reopened while closing, it still holds its mask, which has to follow it to the front.
    if (mask) {
        mask->SetData(node());
    } else {
        mask = WindowMgr::GetMaskView(node());
    }
    if (mask) mask->ChangeColor(true, info.animTime);
}

void BaseWindow::FreeMask() {
    if (mask) mask->ClearData();
    // The handle is dropped as well, because the freed mask may soon stand behind another window.
    mask = nullptr;
}

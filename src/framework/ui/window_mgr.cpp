/*
 * Keeps one window for each class name, made on the first request and kept while closed. Opening
 * goes through `GetWindow` to `BaseWindow::DoOpen`, closing to `DoClose`. A name leaves `openList`
 * as the closing starts, so `IsOpen` is already false while the closing animation plays. Masks are
 * pooled, and one whose `State` is `None` is lent again.
 */
#include "framework/ui/window_mgr.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "framework/pool/local_asset_mgr.h"
#include "framework/ui/base_window.h"
#include "framework/ui/mask_item_view.h"
#include "framework/ui/ui_root_two_d.h"

namespace {

Handle<BaseWindow> WantedWindow(const std::string& name) {
    Handle<BaseWindow> window = WindowMgr::GetWindow(name);
    if (!window) Log::Error("open window fail window is null {}", name);
    return window;
}

}  // namespace

WindowMgr::WindowMgr() = default;
WindowMgr::~WindowMgr() = default;

void WindowMgr::OpenWindow(const std::string& name) {
    const Handle<BaseWindow> window = WantedWindow(name);
    if (!window || window->HasOpen()) return;
    if (const int group = window->GetWindowInfo().group; group != 0) CloseGroupWindow(group);
    // Listed before `DoOpen`, whose hooks may close the window: that has to find the name to
    // erase.
    Instance().openList.push_back(name);
    // The mask takes its place from the window's sibling index, so the window moves to the front
    // first.
    window->node().SetAsLastSibling();
    window->DoOpen();
}

void WindowMgr::CloseWindow(const std::string& name) {
    const Handle<BaseWindow> window = WantedWindow(name);
    if (!window || !window->HasOpen()) return;
    // Erased before `DoClose`, because a hook may open the window again and that new entry has to
    // stay.
    std::erase(Instance().openList, std::string(name));  // a copy: the name may be an item of the list
    window->DoClose(true);
}

void WindowMgr::CloseGroupWindow(int group) {
    // Walks a copy, since closing a window erases its name from the list.
    for (const std::string& name : std::vector(OpenList())) {
        const Handle<BaseWindow> window = GetWindow(name);
        if (window->GetWindowInfo().group == group) window->CloseWindow();
    }
}

Handle<BaseWindow> WindowMgr::GetWindow(const std::string& name) {
    // The name is listed before the copy is made, so a window that asks for itself meanwhile is not made twice.
    const auto [entry, isNew] = Instance().allList.try_emplace(name);
    // References into an `unordered_map` survive insertions, so this one holds even if
    // `MakeWindow` leads to other windows being made.
    Handle<BaseWindow>& window = entry->second;
    // A failed attempt leaves its empty handle listed and is not repeated.
    if (isNew) window = MakeWindow(name);
    return window;
}

Handle<MaskItemView> WindowMgr::GetMaskView(Node& winTR) {
    auto& masks = Instance().maskItemViewList;
    auto free = std::ranges::find_if(masks, [](const auto& mask) { return mask->State == UIMaskState::None; });
    if (free == masks.end()) {
        const Element* source = LocalAssetMgr::Load_UIPrefab("WindowMask");
        if (!source) return {};
        // Growing may move the vector but not the masks behind their `unique_ptr`, so handles
        // already lent out stay good.
        free = masks.insert(free, std::make_unique<MaskItemView>(Scene::Instantiate(*source, *winTR.Parent())));
    }
    (*free)->SetData(winTR);
    return free->get();
}

bool WindowMgr::IsOpen(std::string_view name) {
    return std::ranges::find(OpenList(), name) != OpenList().end();
}

Handle<BaseWindow> WindowMgr::MakeWindow(const std::string& name) {
    const Element* source = LocalAssetMgr::Load_UI(name);
    if (!source) {
        Log::Error("无法获得窗口{0}资源！", name);
        return {};
    }
    // Copied onto a canvas, so that `InitCtrl` already finds the real sizes.
    const UIRootTwoD& root = UIRootTwoD::Instance();
    Node& go = Scene::Instantiate(*source, *root.normalCanvas);
    go.name = "Win_" + name;
    go.SetActive(false);

    Handle<BaseWindow> window = go.TryGet<BaseWindow>();
    if (!window) {
        Log::Error("预制上没有挂对应的脚本:{}", name);
        go.Destroy();
        return {};
    }
    root.SortWindow(go, window->GetWindowInfo().windowType);
    return window;
}

#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/settings/sound_mgr.h"
#include "framework/ui/base_window_wrapper.h"

class TipInfo;

/// The base of the pop-ups that a tip bubble opens: a title, an icon and two buttons. The tip is recycled when the
/// window closes. `Tip` is a parameter only so that this header needs nothing of the economy.
template <class T, class Tip = TipInfo>
class TipInfoWindow : public BaseWindowWrapper<T> {
public:
    Tip* tipInfo = nullptr;

protected:
    /// Opens the window on that tip. One that it was still showing goes back to its group.
    static void OpenWith(Tip* tip) {
        if (!tip) return Log::Error("tipInfo cant be null");
        TipInfoWindow& window = T::Instance();
        if (Tip* replaced = std::exchange(window.tipInfo, tip)) replaced->Recycle();
        if (window.HasOpen()) window.Refresh();
        WindowMgr::OpenWindow<T>();
    }

    void InitCtrl() override {
        const Node& panel = this->At("Root/BG");
        btnClose = panel.TryGet<Button>("btnClose");
        btnOK = panel.TryGet<Button>("btnOK");
        txtTitle = panel.TryGet<Label>("title");
        txtBtn = panel.TryGet<Label>("btnOK/Text");
        imgIcon = panel.TryGet<Image>("icon");
    }
    void InitMsg() override {
        this->Listen(*btnClose, [this] { OnCloseClick(); });
        this->Listen(*btnOK, [this] { OnOKClick(); });
    }
    /// A window opened some other way than `OpenWith` has nothing to show, and closes again.
    void OnPreOpen() override {
        if (!tipInfo) {
            Log::Error("{} opened without a tip", this->node().name);
            return this->CloseWindow();
        }
        Refresh();
    }
    void OnPreClose() override {
        if (tipInfo) std::exchange(tipInfo, nullptr)->Recycle();
    }

    virtual void OnCloseClick() { SoundMgr::PlaySound("click"); }
    virtual void OnOKClick() { SoundMgr::PlaySound("click"); }
    virtual void Refresh() {}

    Handle<Button> btnClose, btnOK;
    Handle<Label> txtTitle, txtBtn;
    Handle<Image> imgIcon;
};

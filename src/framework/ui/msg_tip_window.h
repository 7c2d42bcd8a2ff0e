#pragma once

#include <concepts>

#include "framework/ui/base_window_wrapper.h"

/// The toast: one translated line that closes itself. A second one replaces the text, but not the timer.
class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> {
public:
    /// In the middle of the screen, over a mask. `titleStr` is a language key and `objs` fill its placeholders.
    template <class... Args>
    requires(!std::same_as<Args, bool> && ...) static void ShowTip(std::string_view titleStr, const Args&... objs) {
        Instance().Show(titleStr, true, 0, {FormatArg(objs)...});
    }
    template <std::same_as<bool> Flag, class... Args>
    static void ShowTip(std::string_view titleStr, Flag hasMask, float offsetY, const Args&... objs) {
        Instance().Show(titleStr, hasMask, offsetY, {FormatArg(objs)...});
    }

    void OnFrame() override;

private:
    static constexpr float closeTime = 1.5f;      // seconds on screen
    static constexpr float closeAnimTime = 0.5f;  // seconds for the "Close" clip

    void InitCtrl() override;
    void InitMsg() override;
    void OnPreOpen() override;
    void OnOpen() override;

    void Show(std::string_view titleStr, bool hasMask, float offsetY, std::vector<FormatArg> objs);
    void OnCloseClick();
    Routine DelayClose();

    Handle<Node> BG;
    Handle<Label> txtTitle;
    Handle<Animator> m_anim;
    Handle<Button> btnClose;
    float curTime = 0;
    RoutineHandle coDelay;
};

/*
 * Declares a window whose overrides find the controls, connect them and refresh them before
 * opening, while private handlers answer the clicks. InitCtrl fills the handles, and the other
 * methods rely on that.
 */
#pragma once

#include "framework/ui/base_window_wrapper.h"

/// Sound, music, vibration, the language and the cloud account.
class SettingWindow : public BaseWindowWrapper<SettingWindow> {
private:
    void InitCtrl() override;
    void InitMsg() override;
    void OnPreOpen() override;

    void RefreshIcons();
    void RefreshLanguage();
    void RefreshSignIn();

    void OnSoundClick();
    void OnMusicClick();
    void OnVibrateClick();
    void OnLanguageClick();
    void OnCloudClick();
    void OnLoginClick();
    void OnCloudLoadClick();

    Handle<Button> btnClose, btnSound, btnMusic, btnVibrate, btnLanguage;
    Handle<Image> imgSound, imgMusic, imgVibrate;
    Handle<Label> txtBtnLanguage;
    Handle<Button> btnGoogleLogin, btnCloudLoad;
    Handle<Node> imgGoogleSuccess;
};

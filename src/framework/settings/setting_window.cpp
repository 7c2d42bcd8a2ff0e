/*
 * Shows the switches for sound, music and vibration, the current language and the sign-in state,
 * and turns clicks into changes made elsewhere. InitCtrl fills the handles that InitMsg then
 * dereferences, so the lookup has to come first. The window keeps no copy of a setting: a click
 * writes to SettingsMgr, and the refresh methods read the state back from there or from
 * CloudSaveMgr. OnPreOpen runs all three of them, so the controls match those sources before the
 * window appears.
 */
#include "framework/settings/setting_window.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/cloud/cloud_save_mgr.h"
#include "framework/cloud/cloud_save_window.h"
#include "framework/cloud/google_sign_mgr.h"
#include "framework/settings/language_window.h"
#include "framework/settings/settings_mgr.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"

void SettingWindow::InitCtrl() {
    const Node& panel = At("Root/BG");
    btnClose = panel.Get<Button>("btnClose");
    btnSound = panel.Get<Button>("btnSound");
    imgSound = panel.Get<Image>("btnSound/Image");
    btnMusic = panel.Get<Button>("btnMusic");
    imgMusic = panel.Get<Image>("btnMusic/Image");
    btnVibrate = panel.Get<Button>("btnVibrate");
    imgVibrate = panel.Get<Image>("btnVibrate/Image");
    btnLanguage = panel.Get<Button>("Language/Button");
    txtBtnLanguage = panel.Get<Label>("Language/Button/Text");
    btnGoogleLogin = panel.Get<Button>("GooglePlay/Button");
    imgGoogleSuccess = panel.At("GooglePlay/imgSuccess");
    btnCloudLoad = panel.Get<Button>("GooglePlay/btnLoad");
}

void SettingWindow::InitMsg() {
    Listen(*btnClose, &SettingWindow::ClickAndClose);
    Listen(*btnSound, &SettingWindow::OnSoundClick);
    Listen(*btnMusic, &SettingWindow::OnMusicClick);
    Listen(*btnVibrate, &SettingWindow::OnVibrateClick);
    Listen(*btnLanguage, &SettingWindow::OnLanguageClick);
    // Looked up on the spot and not kept in a handle, as no other method needs this button.
    Listen(Get<Button>("Root/BG/btnCloud"), &SettingWindow::OnCloudClick);
    Listen(*btnGoogleLogin, &SettingWindow::OnLoginClick);
    Listen(*btnCloudLoad, &SettingWindow::OnCloudLoadClick);
    // SettingsMgr::SetCurLang sends this message, so the label follows a language that is set
    // while this window stays open.
    Listen<SendType::LangChange>(&SettingWindow::RefreshLanguage);
}

void SettingWindow::OnPreOpen() {
    RefreshLanguage();
    RefreshIcons();
    RefreshSignIn();
}

void SettingWindow::RefreshIcons() {
    const SettingsMgr& settings = SettingsMgr::Instance();
    Util::SetSprite(*imgSound, settings.OpenSound() ? "UI_btn_sound_on" : "UI_btn_sound_off");
    Util::SetSprite(*imgMusic, settings.OpenMusic() ? "sound03" : "sound03_off");
    Util::SetSprite(*imgVibrate, settings.OpenVibrate() ? "virateOn" : "virateOff");
}

void SettingWindow::RefreshLanguage() {
    txtBtnLanguage->SetText(SettingsMgr::Instance().GetLanguageDesc(SettingsMgr::CurLang()));
}

void SettingWindow::OnSoundClick() {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenSound(!settings.OpenSound());
    RefreshIcons();
    SoundMgr::PlaySound("click");  // after the switch, so it is heard only when sound is now on
}

void SettingWindow::OnMusicClick() {
    // The order is free here, unlike in OnSoundClick: the click is a one-shot sound with a volume
    // of its own, which the music switch does not touch.
    SoundMgr::PlaySound("click");
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenMusic(!settings.OpenMusic());
    RefreshIcons();
}

void SettingWindow::OnVibrateClick() {
    SoundMgr::PlaySound("click");
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenVibrate(!settings.OpenVibrate());
    RefreshIcons();
}

void SettingWindow::OnLanguageClick() {
    SoundMgr::PlaySound("click");
    WindowMgr::OpenWindow<LanguageWindow>();
}

void SettingWindow::RefreshSignIn() {
    // The login button shows on one side of this flag, the success mark and the load button on the
    // other, so the two groups are never switched on together.
    const bool signedIn = CloudSaveMgr::Instance().HasAuth();
    btnGoogleLogin->SetActive(!signedIn);
    imgGoogleSuccess->SetActive(signedIn);
    btnCloudLoad->SetActive(signedIn);
}

void SettingWindow::OnCloudClick() {
    // This window gives way to the cloud one, whereas OnLanguageClick leaves it open.
    CloseWindow();
    WindowMgr::OpenWindow<CloudSaveWindow>();
}

void SettingWindow::OnLoginClick() {
    SoundMgr::PlaySound("click");
    // The status passed in is ignored. RefreshSignIn asks CloudSaveMgr::HasAuth again, so the
    // buttons depend on that one source.
    GoogleSignMgr::Instance().ManuallyAuthenticate([this](platform::SignInStatus) { RefreshSignIn(); });
}

void SettingWindow::OnCloudLoadClick() {
    SoundMgr::PlaySound("click");
    GoogleSignMgr::Instance().CheckData(false);
}

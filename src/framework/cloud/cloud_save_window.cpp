/*
 * Runs sign-in, upload and restore from one window. A press on save or load opens WaitWindow first
 * and then starts the request, whose completion sends the message that turns the wait into a
 * success; the player's dismissal brings the result back here. A restore leaves the store alone
 * until that moment. Then the held download is merged, the models reload, and the scene is rebuilt
 * behind the loading state.
 */
#include "framework/cloud/cloud_save_window.h"

#include "economy/stored_values.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/cloud/cloud_restore.h"
#include "framework/cloud/cloud_save_mgr.h"
#include "framework/cloud/google_sign_mgr.h"
#include "framework/cloud/gpg_cloud_save_system.h"
#include "framework/cloud/wait_window.h"
#include "framework/core/send.h"
#include "framework/flow/game_state_mgr.h"
#include "framework/settings/ref_language.h"
#include "framework/time/co_delegator.h"
#include "framework/ui/msg_tip_window.h"
#include "services/analytics/time_count_ctrl.h"

void CloudSaveWindow::InitCtrl() {
    btnSave = Get<Button>("Root/BG/Buttons/btnSave");
    btnLoad = Get<Button>("Root/BG/Buttons/btnLoad");
    btnLogin = Get<Button>("Root/BG/Buttons/btnLogin");
    txtDesc = Get<Label>("Root/BG/missionsBg/txtDesc");
}

void CloudSaveWindow::InitMsg() {
    Listen(Get<Button>("Root/BG/title"), [] {});
    Listen(Get<Button>("Root/BG/btnClose"), [this] { CloseWindow(); });
    Listen(btnSave, &CloudSaveWindow::OnClickSave);
    Listen(btnLoad, &CloudSaveWindow::OnClickLoad);
    Listen(btnLogin, &CloudSaveWindow::OnClickLogin);
}

void CloudSaveWindow::Refresh() {
    const bool signedIn = CloudSaveMgr::Instance().HasAuth();
    btnSave->SetActive(signedIn);
    btnLoad->SetActive(signedIn);
    btnLogin->SetActive(!signedIn);

    // Goes in first because ShowDate leaves the label alone when no date is known. When signed
    // out, the prompt below replaces even a known date.
    txtDesc->SetText(RefLanguage::GetValue("Not save data"));
    ShowDate();
    if (signedIn) {
        CheckDate();
    } else {
        txtDesc->SetText(RefLanguage::GetValue("Please sign in first"));
    }
}

void CloudSaveWindow::CheckDate() {
    CloudSaveMgr::Instance().CheckData([this](bool) { ShowDate(); });
}

void CloudSaveWindow::ShowDate() {
    const std::string date = CloudSaveMgr::Instance().GetDataDate();
    if (!date.empty()) txtDesc->SetText(RefLanguage::GetValueParam("Last save in : {0}", date));
}

void CloudSaveWindow::OnClickSave() {
    WaitWindow::Instance().ShowWindow([this](bool ok) { SaveSuccess(ok); });
    // The number is captured with the request. If save 1 is dismissed unanswered, SaveSuccess
    // moves the count to 2 and the next press to 3, so a late answer to save 1 sends no message
    // and cannot tick off save 3.
    CloudSaveMgr::Instance().SaveToCloud(true, [this, save = ++awaitedSave] { SaveCallback(save); });
}

void CloudSaveWindow::SaveCallback(int save) {
    CheckDate();
    if (save == awaitedSave) Send::SendMsg<SendType::SaveCloudData>();
}

void CloudSaveWindow::SaveSuccess(bool ok) {
    ++awaitedSave;
    if (ok) CloseWindow();
}

void CloudSaveWindow::OnClickLoad() {
    if (!CloudSaveMgr::Instance().HasData()) return MsgTipWindow::Instance().ShowTip("Not save data");
    WaitWindow::Instance().ShowWindow([this](bool reset) { ResetGame(reset); });
    GPG_CloudSaveSystem::Instance().LoadFromCloud([] { Send::SendMsg<SendType::LoadCloudData>(); });
}

void CloudSaveWindow::ResetGame(bool reset) {
    // Taken before `reset` is looked at, so that a refusal also ends the pending load, which would
    // otherwise keep holding back the unforced uploads.
    const std::optional<GPG_CloudSaveSystem::Download> download = GPG_CloudSaveSystem::Instance().TakeDownload();
    if (!reset || !download) return;

    CloudSaveMgr::Instance().LoadData(download->blob);
    // Or this phone's next uploads would count as older than the copy they continue.
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(download->playedTime).count();
    // The limit is applied in 64 bits, before the cast to int could overflow. Part minutes are cut
    // off: 5430 seconds count as 90 minutes.
    TimeCountCtrl::Instance().ReachCountMinute(
        static_cast<int>(std::min<std::int64_t>(minutes, StoredValues::anyCount)));
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    CloudRestore::ReloadModels();
    coDelay.Stop();
    coDelay = CoDelegator::StartTask(CloudRestore::RebuildScene());
}

void CloudSaveWindow::OnClickLogin() {
    GoogleSignMgr::Instance().ManuallyAuthenticate([this](platform::SignInStatus status) { LoginCallback(status); });
}

void CloudSaveWindow::LoginCallback(platform::SignInStatus status) {
    if (status == platform::SignInStatus::Success) Refresh();
    MsgTipWindow::Instance().ShowTip(std::string("Login :") + NameOf(status));
}

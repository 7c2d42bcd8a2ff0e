/*
 * Signs in through the platform's service and, until this device has had an answer from the cloud,
 * follows a successful sign-in with a look for a saved copy. The answer arrives in OpenCloud,
 * which sets the stored flag and then opens the cloud window or starts a first upload. Init reads
 * the same flag to decide whether to sign in at start-up.
 */
#include "framework/cloud/google_sign_mgr.h"

#include "framework/cloud/cloud_save_mgr.h"
#include "framework/cloud/cloud_save_window.h"
#include "framework/ui/window_mgr.h"
#include "platform/platform.h"

namespace {

constexpr const char* checkedKey = "LoadCloudSave";

}  // namespace

void GoogleSignMgr::Init() {
    m_loadCloudSave.SetKey(checkedKey, false);
    if (LoadCloudSave()) ManuallyAuthenticate();
}

void GoogleSignMgr::ManuallyAuthenticate(SignInAction action) {
    platform::SavedGames().Authenticate([this, action = std::move(action)](bool success, const std::string& message) {
        ProcessAuthentication(success, message, action);
    });
}

void GoogleSignMgr::ProcessAuthentication(bool success, const std::string& message, const SignInAction& action) {
    Log::Info(Format("【GooglePlay】Sign result : {0} {1}", success, message));
    if (action) action(success ? platform::SignInStatus::Success : platform::SignInStatus::Canceled);
    if (success) CheckData(true);
}

void GoogleSignMgr::CheckData(bool checkFirst) {
    if (inCheckData || (checkFirst && LoadCloudSave())) return;
    if (!CloudSaveMgr::Instance().HasAuth()) return Log::Info("【GooglePlay】cloud save authentic false");
    inCheckData = true;
    CloudSaveMgr::Instance().CheckData([this](bool checked) { OpenCloud(checked); });
}

void GoogleSignMgr::OpenCloud(bool checked) {
    inCheckData = false;
    // A cloud that did not answer is not an empty one: an upload now could put a new game over the player's backup.
    if (!checked) return;

    const bool hasData = CloudSaveMgr::Instance().HasData();
    Log::Info(Format("【GooglePlay】cloud save :{0}", hasData));
    // Also lets CloudSaveMgr upload unasked, so it is set only once the cloud has answered.
    SetLoadCloudSave(true);
    if (hasData) {
        WindowMgr::OpenWindow<CloudSaveWindow>();
    } else {
        // Forced, since the cool-down would otherwise drop it early in a session.
        CloudSaveMgr::Instance().SaveToCloud(true);
    }
}

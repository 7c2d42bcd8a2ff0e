#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"
#include "framework/save/zt_values.h"
#include "platform/saved_game_service.h"

/// Signs the player in. The first sign-in on a device offers the cloud copy, or makes one when there is none.
class GoogleSignMgr : public Singleton<GoogleSignMgr> {
public:
    using SignInAction = std::function<void(platform::SignInStatus)>;

    /// Signs a returning player in silently.
    void Init();
    void ManuallyAuthenticate(SignInAction action = {});
    /// Looks into the cloud, then offers its copy or uploads ours. With `checkFirst`, only if that was never done.
    void CheckData(bool checkFirst);

    /// This device has looked into the cloud at least once.
    bool LoadCloudSave() const { return m_loadCloudSave.Value(); }
    void SetLoadCloudSave(bool value) { m_loadCloudSave.SetValue(value); }

private:
    void ProcessAuthentication(bool success, const std::string& message, const SignInAction& action);
    void OpenCloud(bool checked);

    ZTBool m_loadCloudSave;
    bool inCheckData = false;
};

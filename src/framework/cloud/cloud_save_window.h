#pragma once

#include "framework/ui/base_window_wrapper.h"
#include "platform/saved_game_service.h"

/// Lets the player sign in, save to the cloud and restore from it.
class CloudSaveWindow : public BaseWindowWrapper<CloudSaveWindow> {
public:
    /// With `reset`, puts the downloaded copy in place of the running game; otherwise drops it.
    void ResetGame(bool reset);

protected:
    void InitCtrl() override;
    void InitMsg() override;
    void OnPreOpen() override { Refresh(); }

private:
    void Refresh();
    void CheckDate();
    void ShowDate();

    void OnClickSave();
    void SaveCallback(int save);
    void SaveSuccess(bool ok);
    void OnClickLoad();
    void OnClickLogin();
    void LoginCallback(platform::SignInStatus status);

    Handle<Button> btnSave;
    Handle<Button> btnLoad;
    Handle<Button> btnLogin;
    Handle<Label> txtDesc;

    int awaitedSave = 0;  // numbers the saves, so that a late one cannot answer for another request
    RoutineHandle coDelay;
};

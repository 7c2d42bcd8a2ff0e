#pragma once

#include <functional>

#include "framework/ui/base_window_wrapper.h"

/// Covers the screen while a cloud save or load is under way, and then tells how it went.
class WaitWindow : public BaseWindowWrapper<WaitWindow> {
public:
    /// The callback runs when the player dismisses the window, and learns whether success was shown.
    void ShowWindow(std::function<void(bool)> callback);

protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;

private:
    static constexpr float timeOut = 5;  // seconds until the player may give up

    Routine WaitForTimeOut();
    void OnSaveCloudData() { ShowSuccess("Save Success"); }
    void OnLoadCloudData() { ShowSuccess("Load Success"); }
    void ShowSuccess(const char* text);
    void ShowButton(const char* text);
    void OnClickClose();

    Handle<Label> txtDesc;
    Handle<Label> txtBtn;
    Handle<Button> btnClose;

    bool isSuccess = false;
    std::function<void(bool)> successCallBack;
    RoutineHandle coDelay;
};

#pragma once

#include "framework/ui/base_window_wrapper.h"

/// Covers the start-up, and hands over to the main screen once its clock has run out and the managers stand.
class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
public:
    void OnFrame() override;

    /// It has completed: a configuration document is now too late for this run.
    bool outTime = false;

private:
    static constexpr float limitTime = 3;     // seconds to wait for the configuration
    static constexpr float shortestTime = 1;  // seconds on screen, however soon that comes

    void InitMsg() override;
    void OnPreOpen() override;

    void OnLoadingProgress() {}
    void RefreshJson();
    static void ShowMainScreen();  // in play_order.cpp

    float curTime = 0;
    bool complete = false;
};

/*
 * Runs the loading clock and hands over to the main screen once.
 */
#include "framework/flow/loading_window.h"

#include "framework/flow/launch.h"

void LoadingWindow::InitMsg() {
    Listen<SendType::LoadingProgress>(&LoadingWindow::OnLoadingProgress);
    Listen<SendType::RefreshJson>(&LoadingWindow::RefreshJson);
}

void LoadingWindow::OnPreOpen() {
    curTime = 0;
    complete = false;
    outTime = false;
}

void LoadingWindow::RefreshJson() {
    Log::Info("LoadingTime :{}", NumberText(curTime));
    // Leaves only the rest of the shortest time: at 0.4 the clock jumps to 2.4, at 1.5 to 3.
    curTime = limitTime - std::max(shortestTime - curTime, 0.f);
}

void LoadingWindow::OnFrame() {
    curTime += Clock::Delta();
    if (complete || curTime < limitTime || !Launch::Instance().init) return;
    Log::Info("LoadingComplete");
    // Set before the hand-over, which itself closes window groups.
    complete = true;
    outTime = true;
    ShowMainScreen();
}

/*
 * Shows one bonus's remaining time, read afresh from the manager in charge at each refresh.
 */
#include "windows/hud/panels/time_progress_view.h"

#include "economy/factories/factory_mgr.h"
#include "engine/ui/label.h"
#include "events/merge/merge_game_mgr.h"
#include "framework/flow/battle_mgr.h"
#include "framework/tools/tool_mgr.h"

TimeProgressView::TimeProgressView(Node& row, FlyRewardType bonus)
    : type(bonus), go(row), txtTime(row.Get<Label>("Text")) {
    go->SetActive(false);
}

void TimeProgressView::Show(bool show) {
    isShow = show;
    // The text is set before the row appears, so it doesn't open with an old time.
    Refresh();
    go->SetActive(show);
}

void TimeProgressView::Refresh() {
    // The merge game keeps its own timers.
    const int seconds = BattleMgr::Instance().state == BattleState::MergeGame
                            ? MergeGame::MergeGameMgr::Instance().GetTime(type)
                            : FactoryMgr::Instance().GetTime(type);
    txtTime->SetText(ToolMgr::GetTimeDesc(seconds, true));
}

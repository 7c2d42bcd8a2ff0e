#pragma once

#include "egg_match/windows/match3_game_star_view.h"
#include "framework/ui/base_window_wrapper.h"

/// The end of a level: the coins and stars of a win, or the offer to go on after a loss. Every way out pays the coins.
class Match3GameCompleteWindow : public BaseWindowWrapper<Match3GameCompleteWindow> {
public:
    void OpenWindow(bool win);
    void OnFrame() override;

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override { ShowStar(true); }
    void InitMsg() override;
    void OnPreClose() override;

    void ShowStar(bool show) const;
    /// After a next level that no chance pays for, the close button beats until the window goes, as the way back.
    void ShowWayBack();
    void StopWayBack();
    void RefreshReward() const;
    void CloseWin();
    void OnCloseClick();
    void OnReStartClick();
    void OnADCollectClick();
    void SuccessADCollect();
    void OnRetryClick();
    void SuccessAD();

    Handle<Node> winTr, failTr, imgUnactive, imgReward;
    Handle<Label> txtReward, txtRemainNum, txtFailTitle, txtRetry;
    Handle<Button> btnADCollect, btnWinClose;
    Tween wayBack;
    std::vector<Match3GameStarView> starList;
};

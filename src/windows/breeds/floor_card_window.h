#pragma once

#include <deque>
#include <optional>

#include "framework/ui/base_window_wrapper.h"
#include "windows/breeds/floor_card_view.h"

class FloorCardInfo;

/// Lets the player pick the breed of an upper floor from four cards. It has no way out but a claim.
class FloorCardWindow : public BaseWindowWrapper<FloorCardWindow> {
public:
    /// `action` learns whether an advertisement was watched. For a floor without a pick it runs at once.
    static void OpenWindow(int floorID, std::function<void(bool)> action);

    void SelectCard(FloorCardView& view);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void Refresh();
    void SetStage2(const FloorCardData& selected);
    void OnClaimClick();
    void OnAdClick();
    void SuccessAD();

    Handle<Node> stage1, stage2;
    Handle<Button> btnClaim, btnAd;
    std::deque<FloorCardView> view1List, view2List;
    std::optional<FloorCardView> selectView;

    FloorCardInfo* cardInfo = nullptr;
    std::function<void(bool)> callbackAction;
    CardStepType curStep = CardStepType::Random;
    bool hasWatchAD = false;
};

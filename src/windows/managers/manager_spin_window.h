#pragma once

#include <deque>
#include <optional>

#include "economy/cards/manager_card_mgr.h"
#include "framework/ui/base_window_wrapper.h"
#include "windows/managers/manager_spin_view.h"

/// A draw of face-down manager cards. The first pick is free, and each further one takes an advertisement.
class ManagerSpinWindow : public BaseWindowWrapper<ManagerSpinWindow> {
public:
    /// Stays closed when no card is left to win.
    static void OpenWindow(ManagerCardRewardType type);

    void Refresh();
    /// Turns a slot over. Which card it holds is only decided now.
    void Select(ManagerSpinView& view);

private:
    static constexpr int bestCardPercent = 10;  // when two cards are left

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void RefreshList();
    ManagerCardInfo* ChooseCard() const;
    void OnADClick();
    void SuccessAD();

    Handle<Node> trButton, txtTip;
    Handle<Button> btnCollect, btnAD;
    std::deque<ManagerSpinView> viewList;
    std::optional<ManagerSpinView> bestView;

    bool inSelect = true;
    std::vector<ManagerCardInfo*> cardList;  // still face down
    ManagerCardInfo* bestCard = nullptr;
};

#pragma once

#include "economy/tables/ref_upgrade.h"
#include "engine/scene/component.h"
#include "framework/core/subscriptions.h"
#include "framework/prelude.h"

class UpgradeInfo;
namespace engine {
class RecyclingList;
}

/// One tab of the research window: its title button and its list of lines.
class UpgradePanel : public Component, public Subscriptions {
public:
    void InitCtrl(UpgradeType type, Button& title);
    void OnPreOpen();
    void InitMsg();
    void ClearMsg() { StopListening(); }

    /// Shows the list when `type` is this tab's, and hides it otherwise.
    void Show(UpgradeType type);
    void RefreshList();
    /// Brings a line of this tab into view.
    void ScrollTo(const UpgradeInfo& line);

private:
    void OnTitleClick();

    UpgradeType upgradeType{};
    Handle<Button> btnTitle;
    Handle<Node> BG;
    Handle<RecyclingList> circularScroll;
    std::vector<UpgradeInfo*> infoList;
};

/*
 * Reads the button's child paths, then on enabling and at each RewadPlusCountChange shows the icon
 * and listed nodes and hides the time text; empty paths are skipped.
 */
#include "services/ads/reward_btn_proxy.h"

void RewardBtnProxy::Load(const Element& element) {
    element.Read("adType", adType);
    element.Read("txtTime", txtTime);
    element.Read("imgADIcon", imgADIcon);
    element.Read("hideList", hideList);
}

void RewardBtnProxy::OnEnable() {
    Refresh();
    Listen<SendType::RewadPlusCountChange>(&RewardBtnProxy::Refresh);
}

void RewardBtnProxy::Refresh() {
    if (!imgADIcon.empty()) At(imgADIcon).SetActive(true);
    for (const std::string& path : hideList) At(path).SetActive(true);
    if (!txtTime.empty()) At(txtTime).SetActive(false);
}

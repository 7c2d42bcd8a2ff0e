#pragma once

#include "framework/ui/base_window_wrapper.h"

class HudPanel;

namespace Cowboy {

/// The controls that lie over the corral.
class CowboyWindow : public BaseWindowWrapper<CowboyWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnCloseClick();

    Handle<Button> btnClose;
    std::vector<Handle<HudPanel>> panels;
};

}  // namespace Cowboy

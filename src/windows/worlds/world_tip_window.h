#pragma once

#include "framework/ui/base_window_wrapper.h"

/// Introduces a world's animal and its produce, the first time that the player stands there.
class WorldTipWindow : public BaseWindowWrapper<WorldTipWindow> {
public:
    /// Nothing unless the current world's tip is due. The tip is used up even while tips are switched off.
    static void OpenWindow();

private:
    void InitCtrl() override;
    void InitMsg() override;

    Handle<Button> btnOK;
    Handle<Image> imgIcon;
    Handle<Label> txtDesc;
};

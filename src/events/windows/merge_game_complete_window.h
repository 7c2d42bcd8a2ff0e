#pragma once

#include "framework/shared_enums.h"
#include "framework/ui/base_window_wrapper.h"

/// Ends a cycle of either event. Collecting the reward is the only way out of it.
class MergeGameCompleteWindow : public BaseWindowWrapper<MergeGameCompleteWindow> {
public:
    static void OpenWindow(AnimalType type);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnCollectClick();

    Handle<Node> list;
    Handle<Button> btnOK;
    Handle<Label> txtLv, txtDiamond, txtCash, txtDesc;
    AnimalType animalType = AnimalType::Chicken;
};

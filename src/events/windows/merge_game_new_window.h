#pragma once

#include "framework/shared_enums.h"
#include "framework/ui/base_window_wrapper.h"

/// Celebrates a new best level: two animals run into each other, and the new one appears.
class MergeGameNewWindow : public BaseWindowWrapper<MergeGameNewWindow> {
public:
    /// `reward` is the diamonds that the level will be worth at the event's end.
    static void ShowWindow(AnimalType type, int animalID, int reward);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    Routine Reveal();
    void OnOKClick();

    Handle<Label> txtReward;
    Handle<Button> btnOK;
    Handle<Node> mergeTr, newTr, fxMerge;
    std::vector<Handle<Node>> mergeHolders;
    float mergeTime = 0;
    AnimalType animalType = AnimalType::Chicken;
    RoutineHandle coDelay;
};

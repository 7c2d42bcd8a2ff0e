#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"
#include "framework/shared_enums.h"

class AchievementData;

/// One production goal in the list, with its progress and its claim button.
class AchievementView : public Component {
public:
    /// Fills `label` with what a goal of that animal's world pays.
    static void ShowReward(const Handle<Label>& label, AnimalType type, float profit);

    void OnCreate() override;
    void SetData(AchievementData& goal);
    void ClearData();

private:
    void Refresh();
    void OnCompleteClick();

    Handle<Label> txtReward, txtDesc, txtFill;
    Handle<Image> imgIcon, imgFill;
    Handle<Node> imgComplete, imgUnActive;
    Handle<Button> btnGet;
    AchievementData* data = nullptr;
    AnimalType animalType = AnimalType::Chicken;
};

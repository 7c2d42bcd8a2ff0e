#pragma once

#include <functional>

#include "framework/model_image/animal_models.h"
#include "framework/ui/base_window_wrapper.h"

class FloorInfo;

/// Presents an animal that the player has just gained.
class NewChickenWindow : public BaseWindowWrapper<NewChickenWindow> {
public:
    /// Runs after OK has closed the window.
    using Action = std::function<void()>;

    /// The animal of a floor that has just been unlocked.
    static void ShowWindow(AnimalType type, int productID, FloorInfo* floorInfo, Action action = {});
    /// Any model of that kind's folder, with no reward and no advertisement.
    static void ShowWindow(AnimalType type, const std::string& modelName, Action action = {});
    /// With `isLock`, says that the animal had no line to go to and has been turned into cash.
    static void ShowWindow(AnimalType type, int productID, bool isLock, Action action = {});

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void Present(AnimalType type, int animalID, FloorInfo* floor, const std::string& modelName, Action followUp);
    void OnOKClick();
    void FinishUnlock(const FloorInfo& floor);

    Handle<Button> btnOK;
    Handle<Label> txtReward, txtLock;
    AnimalModels animals;

    FloorInfo* floorInfo = nullptr;
    Action action;
    double shownAt = 0;  // real seconds
};

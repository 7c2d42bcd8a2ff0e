#pragma once

#include <functional>

#include "engine/core/ordered_map.h"
#include "framework/shared_enums.h"
#include "framework/ui/base_window_wrapper.h"

class FloorInfo;
namespace Zentra {
class ZTModelImage;
}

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
    void ShowAnimal(AnimalType curAnimal, int animalID, const std::string& modelName);
    void OnOKClick();
    void FinishUnlock(const FloorInfo& floor);

    Handle<Button> btnOK;
    Handle<Label> txtReward, txtLock;
    OrderedMap<AnimalType, Handle<Zentra::ZTModelImage>> uiObjDic;

    FloorInfo* floorInfo = nullptr;
    Action action;
};

/*
 * Declares the window that holds one pending request at a time: a new OpenWindow replaces both the
 * animal and the action.
 */
#pragma once

#include <functional>

#include "framework/shared_enums.h"
#include "framework/ui/base_window_wrapper.h"

/// A farmer asks for a hand. Closing it leaves the task on offer.
class FarmTaskWindow : public BaseWindowWrapper<FarmTaskWindow> {
public:
    static void OpenWindow(AnimalType animalType, std::function<void()> start);

private:
    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override;
    void Refresh();
    void ShowRequest(std::string_view request, std::string_view task, std::string_view icon);
    void OnStartClick();

    Handle<Label> txtDesc, txtTaskTarget, txtTask, txtReward;
    Handle<Image> imgTarget;
    Handle<Button> btnClose, btnStart;
    // Only a starting value; OpenWindow overwrites it.
    AnimalType curAnimalType = AnimalType::Chicken;
    // Run by OnStartClick and kept after closing, until the next OpenWindow replaces it.
    std::function<void()> action;
};

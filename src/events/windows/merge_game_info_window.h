/*
 * Declares a single shared window that holds the type and top level of the latest OpenWindow call.
 */
#pragma once

#include "framework/shared_enums.h"
#include "framework/ui/base_window_wrapper.h"

namespace engine {
class RecyclingList;
}

/// Lists an event's levels with their diamonds, the highest first.
class MergeGameInfoWindow : public BaseWindowWrapper<MergeGameInfoWindow> {
public:
    static void OpenWindow(AnimalType type, int maxLv);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    Handle<Button> btnClose;
    Handle<RecyclingList> list;
    Handle<Label> txtDesc;
    // Sets both the number of rows and the level from which they count down.
    int maxLv = 0;
    AnimalType animalType = AnimalType::Chicken;
};

/*
 * Declares the window that keeps its rows between openings and points at the pen it was last
 * given.
 */
#pragma once

#include <deque>

#include "farm/windows/farm_animal_up_view.h"
#include "framework/ui/base_window_wrapper.h"

class FarmAnimalInfo;

/// The two upgrade tracks of a built pen.
class FarmAnimalUpWindow : public BaseWindowWrapper<FarmAnimalUpWindow> {
public:
    static void OpenWindow(FarmAnimalInfo& info);

private:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshList(); }
    void InitMsg() override;
    void RefreshList();

    Handle<Button> btnClose;
    Handle<Label> txtTitle;
    Handle<Image> imgPen;
    Handle<Node> upViewTemplate;
    // A deque leaves its rows in place when it grows at the end, which matters because each row
    // registers its own address as click listener.
    std::deque<FarmAnimalUpView> viewList;
    FarmAnimalInfo* animalInfo = nullptr;
};

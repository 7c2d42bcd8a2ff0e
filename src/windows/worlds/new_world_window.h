#pragma once

#include "framework/ui/base_window_wrapper.h"
#include "windows/worlds/new_world_point.h"

class WorldInfo;

/// Lies over a locked world's portal, and sells the way in. The main screen's arrow is the way back.
class NewWorldWindow : public BaseWindowWrapper<NewWorldWindow> {
public:
    static void OpenWindow(int worldID);

private:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshPoint(); }
    void InitMsg() override;

    void RefreshPoint();
    /// The new map: a world is bought.
    void RefreshPrice();
    /// The old map: a world is earned by finishing the factories before it.
    void RefreshMarks();
    const char* GetEnterKey() const;
    void OnEnterClick();

    Handle<Label> txtDesc, txtCost;
    Handle<Button> btnEnter, btnUnlock;
    Handle<Node> imgUnActive, imgUnlockUnactive, pointParent, pointPrefab;
    std::vector<NewWorldPoint> pointList;
    WorldInfo* nextWorldInfo = nullptr;
    bool newMap = false;
};

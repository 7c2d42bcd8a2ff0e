#pragma once

#include "framework/core/scene_singleton.h"

class FarmView;

/// Builds the farm's scene, high above the factory, and shows, hides and refreshes it.
class FarmCtrl : public SceneSingleton<FarmCtrl> {
public:
    void Init();
    void OnDestroy() override { ClearMsg(); }

    void ShowFarm(bool show, bool isInit);
    void ShowFarmCamera(bool show);
    void OpenTaskWindow();

    Handle<FarmView> m_farm;

private:
    void InitMsg();
    void ClearMsg();
    void OnShowFarm(bool show);
    void MiniGameStart(bool started);
    void Refresh();

    bool isShowFarm = false;
};

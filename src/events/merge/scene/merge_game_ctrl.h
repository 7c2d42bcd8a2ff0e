#pragma once

#include "framework/core/scene_singleton.h"

namespace MergeGame {

class CameraView;
class FactoryView;
enum class GuideType;

/// Builds the merge event's scene at the first visit, shows and hides it, and passes the model's messages on to it.
class MergeGameCtrl : public SceneSingleton<MergeGameCtrl> {
public:
    void Show(bool show);

    Handle<CameraView> cameraView;
    Handle<FactoryView> curFactory;

private:
    void Init();
    void InitMsg();
    void OnReset();
    void OnFactoryRefresh();
    void OnFloorUnlock();
    void OnFloorUpgrade();
    void OnFloorAnimalRefresh(bool showFx);
    void OnProductProgress(int floorID, int index, int productID, float progress);
    void OnShowGuide(GuideType type);
    /// Points the tutorial's hand from one chicken to its twin.
    void CheckMerge();

    bool isInit = false;
};

}  // namespace MergeGame

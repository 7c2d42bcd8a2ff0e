#pragma once

#include <deque>

#include "engine/anim/tween.h"
#include "events/lasso/screens/cowboy_ui_view.h"
#include "windows/hud/panels/hud_panel.h"

namespace Cowboy {

class FactoryInfo;
enum class GuideType;

/// The lasso button, the two offers, and the board on which cows are dragged to merge or sell them.
class CowboyPanel : public HudPanel {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnFrame() override;

    void PlayMergeFx(Vec3 position);

private:
    void InitList();
    void RefreshList();
    void RefreshNoose();
    void RefreshADCow();
    void CBUseNoose(int animalID);
    void CBShowGuide(GuideType type);

    void OnNooseClick();
    void OnADNooseClick();
    void SuccessADNoose();
    void OnADCowClick();
    void SuccessADCow();

    /// The slot with a cow under the finger, or null.
    CowboyUIView* GetInputView();
    void BeginDrag();
    void Drop();
    void MergeAnimal(FloorInfo& from, FloorInfo& onto);
    void SellAnimal(FloorInfo& slot);
    /// Puts the dragged tile, if any, back in its slot.
    void EndDrag();
    void ShowDelete(bool show);

    FactoryInfo* factoryInfo = nullptr;
    Handle<Node> viewTemplate, deleteTr, psMerge, adGetTr;
    std::deque<CowboyUIView> viewList;
    CowboyUIView* curSelectView = nullptr;
    Handle<Button> btnNoose, btnADNoose, btnADCow;
    Handle<Label> txtNooseCount, txtNooseOut;
    Tween tweenerDelete;
    int adAnimalLv = 1;
};

}  // namespace Cowboy

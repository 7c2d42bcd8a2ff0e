#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

class MissionInfo;

/// The row of one mission slot. A collected mission slides out to the right, and the next comes in from the left.
class MissionView : public Tracked {
public:
    explicit MissionView(Node& row);

    void SetData(const MissionInfo& info);
    void ClearData();
    void Refresh();
    /// Slides out, if `index` is this row's slot.
    void CheckComplete(int index);

private:
    static constexpr float offsetBgX = 750;
    static constexpr float slideTime = 0.5f;

    MissionInfo* Mission() const;
    void OnCompleteClick();

    Handle<Node> go, bg, imgBtnLock, imgBtnCardLock;
    Handle<Label> txtDesc, txtReward, txtFill;
    Handle<Image> imgIcon, imgFill;
    Handle<Button> btnComplete, btnCard;

    int missionIndex = -1;  // not the slot itself, which a cloud restore replaces
    Tween tweener;
    bool refreshX = false;  // the next SetData slides in
};

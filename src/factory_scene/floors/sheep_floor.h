#pragma once

#include "factory_scene/floors/floor_view.h"

/// A sheep's floor: each product costs a piece of the fleece, and a shorn sheep walks off to make way for a woolly one.
class SheepFloor : public FloorView {
public:
    void Refresh(bool init) override;
    void Produce() override;
    void HideAll() override;
    void OnFrame() override;

private:
    static constexpr float coolDown = 1;  // seconds between cuts

    void BindAnimal() override;
    void UnbindAnimal() override;

    void CutWool();
    Routine ChangeSheep();
    void SetShearing(bool shearing) const;
    void ShowAllWool() const;
    /// Back in its place, with all its wool.
    void RestoreSheep();

    Handle<Node> sheepModel;
    Handle<Animator> animChar;
    std::vector<Handle<Node>> woolList;
    float curTime = 0;
    RoutineHandle walkOff;
};

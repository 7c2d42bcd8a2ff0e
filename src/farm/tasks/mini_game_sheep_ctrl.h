#pragma once

#include <deque>

#include "farm/tasks/base_mini_game_ctrl.h"
#include "farm/tasks/mini_game_sheep_wool_view.h"

/// The sheep's task: drag the clipper over every piece of two fleeces.
class MiniGameSheepCtrl : public BaseMiniGameCtrl {
public:
    void Init(AnimalType type) override;
    void OnFrame() override;

    /// Of all the sheep together.
    float GetTotalProgress() const;

private:
    static constexpr int curSheepID = 1;

    void PreStart() override;
    void GameOver() override;

    void SpawnSheep();
    void RecycleSheep();
    void SetWalking(bool walking);
    void MoveBarber();
    void CheckBarber();
    void FinishSheep();
    void ResetWool();
    Node& GetPsWool();
    MiniGameSheepWoolView* GetWoolView();

    Handle<Node> barberTr, barberCenter, psWool, sheepPoint, sheepTr;
    Handle<Animator> animBarber, animSheep;
    Vec3 defaultBarberPos{0}, defaultSheepPos{0};
    std::vector<Handle<Node>> psWoolList;
    std::vector<Handle<Node>> sheepWoolList, idleSheepWoolList;  // all the pieces, and those not yet cut
    std::deque<MiniGameSheepWoolView> woolList;

    Vec2 firstInputPos{0};
    Vec3 lastPos{0}, targetPos{0}, velocity{0};
    bool dragging = false;
    bool inChangeSheep = false;
    Tween walk;
};

#pragma once

#include <map>

#include "engine/core/math.h"
#include "minigames/gold_egg/gold_egg_product_view.h"

namespace GoldEggFactory {

class GoldEggFloorInfo;

/// One floor in the scene: its golden chicken, its line and the eggs on it.
class GoldEggFloorView : public Tracked {
public:
    static constexpr float growTime = 0.25f;

    explicit GoldEggFloorView(Node& item);

    /// Shows or hides a piece of the factory. Outside `init`, one that appears grows from nothing.
    static void ShowPiece(Node& piece, bool show, bool init);

    void SetDate(GoldEggFloorInfo& floor, bool init);
    bool IsUnlocked() const;
    /// Puts the chicken out of step with the others.
    void RefreshAnim();
    void OnUpdate();
    void HideAll();

    void ProductProgress(int index, float progress);
    Vec3 GetPathPos(float progress) const;
    void RecycleProduct(Node& go, double gain);

    const Handle<Node> ItemGO;
    GoldEggFloorInfo* floorInfo = nullptr;

private:
    static constexpr float eggMoveTime = 1.2f;  // seconds from the chicken to the line

    void Refresh(bool init);
    void PresentChicken();
    void RefreshPlatform(bool init);
    void RefreshPercent();
    /// Only a show, timed to end when the model lays its egg.
    void Produce();

    Handle<Node> startPoint, targetPoint, platformTr, animalTr, goldenEggUI;
    Handle<Animator> animAnimal;
    Handle<Image> imgFill;

    std::vector<Vec3> spawnPath;
    bool canSpawn = true;
    std::map<int, GoldEggProductView> spawnProductDic;  // by the egg record's index
};

}  // namespace GoldEggFactory

#pragma once

#include "engine/anim/tween.h"
#include "framework/prelude.h"

class FloorView;

/// What an animal gives; the numbers are those of `AnimalType`.
enum class ProductViewType { Egg = 1, Milk = 2, Wool = 3 };

/// One slot of a line's conveyor: shows the product that rides in it and hands it over at the end.
class ProductView : public Tracked {
public:
    ProductView(int slot, FloorView& floor);

    void SetRandomEgg() { isRandomEgg = true; }
    void SetProgress(int productID, float progress, bool isBigProduct);
    void HideAll();

    void ShowModel(bool show) const;
    void EnterElevator(float time) const;

    int index;
    FloorView& floorView;
    bool isRandomEgg = false;
    Handle<Node> go;  // the pooled product, while one rides

private:
    std::string ProductName(int productID) const;
    void Start(int productID, bool isBigProduct);

    ProductViewType viewType;
    Handle<Node> model, randomEggFinger;
    Tween growth;
};

#pragma once

#include "framework/model_image/animal_models.h"

struct FloorCardData;

/// The two stages of a pick: turning a card over, and claiming one.
enum class CardStepType { Random, Claim };

/// One card of the pick that comes with an upper floor.
class FloorCardView : public Tracked {
public:
    FloorCardView(Node& card, CardStepType stage);

    void Refresh(AnimalType animalType) const;
    void ResetView() { floorCardData = nullptr; }
    void Flip() const;

    const CardStepType type;
    const FloorCardData* floorCardData = nullptr;

private:
    void OnClick();

    Handle<Node> go, txtTitle, animals, sky, podium;
    Handle<Image> face;
    Handle<Label> txtProfit;
    AnimalModels models;
};

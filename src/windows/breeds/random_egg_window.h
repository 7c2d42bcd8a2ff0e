#pragma once

#include "economy/cards/random_egg_offer.h"
#include "framework/model_image/animal_models.h"
#include "framework/ui/base_window_wrapper.h"

namespace engine {
class DrawOrder;
}
class FloorInfo;

/// Cracks a rainbow egg, and offers the animal inside in place of a line's present one.
class RandomEggWindow : public BaseWindowWrapper<RandomEggWindow> {
public:
    /// Stays closed for a floor that does not exist or takes no cards.
    static void OpenWindow(const RandomEggOffer& drawn);

private:
    /// The texts and the animal on one side of the comparison.
    struct Side {
        Handle<Label> txtGrade, txtIncome, txtProfit;
        AnimalModels models;
    };

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnPreClose() override;
    void OnClose() override;
    void InitMsg() override;

    void ShowOffer(const FloorInfo& floor);
    void ShowSide(const Side& side, int cardID, RandomEggRare rare, double income, float profit) const;
    void ShowGrade() const;
    Routine Reveal();

    /// Past the last step, the guide is put away.
    void ShowGuide(int step);
    void HideGuide();
    void OnGuideClick() { ShowGuide(curGuideID + 1); }

    void OnReplaceClick();
    void SuccessAD();
    void FlyToFloor(Node& comet, int floorID);

    Handle<Button> btnNo, btnOK, btnGuide;
    Handle<Node> eggPage, offerPage, animals;
    Handle<Animator> eggAnim;
    Handle<Label> txtLineNo;
    Side newSide, oldSide;
    std::vector<Handle<DrawOrder>> guideLayers;
    float eggAnimTime = 0;
    Vec3 defaultScale{1};

    RandomEggOffer offer;
    AnimalType animalType = AnimalType::Chicken;
    bool accepted = false;
    int curGuideID = 0;
    Tween scaleTween;
    RoutineHandle coDelay;
};

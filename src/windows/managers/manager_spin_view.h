#pragma once

#include "engine/anim/routine.h"
#include "windows/managers/manager_card_tile.h"

/// One slot of the card draw, face down until it is given a card.
class ManagerSpinView : public Tracked {
public:
    explicit ManagerSpinView(Node& slot);

    /// Lays it face down.
    void Refresh();
    /// No card hides the slot. With `showLv` the card has just been won: it turns over, and then is presented.
    void SetData(ManagerCardInfo* card, bool showLv);
    void ClearData();

private:
    void OnBtnClick();
    Routine Reveal();

    Handle<Node> go, randomBg;
    Handle<Label> txtName;
    ManagerCardTile tile;
    ManagerCardInfo* cardInfo = nullptr;
};

#pragma once

#include "egg_match/prelude.h"

/// One star of the result window. Showing it starts its animation afresh.
class Match3GameStarView {
public:
    explicit Match3GameStarView(Node& itemGo) : imgStar(itemGo.At("Star1Anim")) {}

    void ShowStar(bool show) const {
        imgStar->SetActive(false);
        imgStar->SetActive(show);
    }

private:
    Handle<Node> imgStar;
};

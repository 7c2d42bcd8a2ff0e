#pragma once

enum class RandomEggRare { Common = 1, Rare, Epic, Legendary };

/// What a tapped egg turns out to hold: a new breed for one floor.
struct RandomEggOffer {
    int floorID = 0;
    int cardID = 0;
    RandomEggRare rare = RandomEggRare::Common;
    float profit = 1;
    bool isFree = false;
    bool isGuide = false;
};

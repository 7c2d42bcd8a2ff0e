#pragma once

/// The two upgrade tracks of a pen. The names are part of the save keys.
enum class FarmAnimalUpgradeType { Count = 0, Lv = 1 };

/// What can be bought for the look of the farm. The names are part of the save keys.
enum class FarmDecorationType { Road = 0, House_1 = 1, Pumpkin = 2, Haystack = 3, Flower = 4 };

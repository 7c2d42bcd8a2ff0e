#pragma once

/// The kinds of animal, in factories, on the farm and in the mini-games.
enum class AnimalType { Chicken = 1, Cow = 2, Sheep = 3 };

/// The two currencies of the wallet.
enum class CurrencyType { Cash = 0, Diamond = 1 };

/// The kinds of prize of wheels and missions.
enum class RewardType { Coin = 0, Item = 1, Diamond = 2, MgrCard = 3 };

#pragma once

/// What the flying bonus can carry.
enum class FlyRewardType { Coin, AutoCollect, Boost };

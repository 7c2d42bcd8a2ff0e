#pragma once

class WorldInfo;

/// What an unlock button does: buys the world, or says that the coins are short.
void BuyWorld(WorldInfo& world);

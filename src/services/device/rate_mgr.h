#pragma once

#include <map>

#include "framework/core/singleton.h"

/// Asks for a store rating once, at a happy moment early in the game.
class RateMgr : public Singleton<RateMgr> {
public:
    /// Opens the prompt when this floor has just reached its level for it, and there has been no reborn.
    void ShowRateWindow(int floorID, int lv) const;
    void ShowRate() const;

private:
    const std::map<int, int> floorLvDic{{1, 15}};
};

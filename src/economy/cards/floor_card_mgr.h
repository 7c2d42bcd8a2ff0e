#pragma once

#include <memory>

#include "economy/cards/floor_card_info.h"
#include "engine/core/ordered_map.h"
#include "framework/core/singleton.h"

/// The card record of every floor.
class FloorCardMgr : public Singleton<FloorCardMgr> {
public:
    void Init() { InitDic(); }
    void InitDic();
    void ResetAll();

    FloorCardInfo* GetInfo(int floorID) const;
    /// The open floor of the current factory that a random egg is for, or 0.
    int GetRandomFloor() const;

    OrderedMap<int, std::unique_ptr<FloorCardInfo>> infoDic;
};

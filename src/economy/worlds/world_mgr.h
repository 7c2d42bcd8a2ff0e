#pragma once

#include <memory>
#include <vector>

#include "economy/worlds/world_info.h"
#include "engine/core/ordered_map.h"
#include "framework/core/singleton.h"
#include "framework/save/zt_values.h"
#include "framework/shared_enums.h"

/// Every world, and the one that the player stands in.
class WorldMgr : public Singleton<WorldMgr> {
public:
    static constexpr const char* CUR_WORLD_ID_KEY = "CurWorldID";
    /// On the old map, lists preview the later worlds up to this one.
    static constexpr int lastPreviewWorldID = 102;

    void Init();
    void InitData();
    void ResetAll();
    /// Goes back to the first world without a message.
    void Reborn();

    int CurWorldID() const { return m_curWorldID.Value(); }
    void SetCurWorldID(int value) { m_curWorldID.SetValue(value); }
    WorldInfo* GetInfo(int id);
    std::vector<WorldInfo*> GetWorldList();

    /// Travels to a world.
    void NextWorld(int worldID, bool showTip);
    bool HasPortal(bool right) const;
    void UnlockAll();

    static bool IsThisWorld(int factoryID);
    /// 0 for a factory that lies in no world.
    int GetFactoryWorld(int factoryID) const;
    /// The factory that a traveller arrives at.
    int GetUnlockFactory() const;
    /// Whether research and achievement lists show the rows of this world now.
    bool IsListed(int worldID) const;
    static int GetAnimalTypeCount(AnimalType type);

    OrderedMap<int, std::unique_ptr<WorldInfo>> infoDic;
    static inline const RefWorld* refWorld = nullptr;  // the current world's row
    static inline bool newMap = false;
    static inline int startWorldID = 0;
    static inline int lastWorldID = 0;

private:
    void Enter(int worldID);

    ZTInt m_curWorldID;
};

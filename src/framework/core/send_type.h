#pragma once

/// The messages of the bus. The comment on a member gives its payload, in order; one without a comment has none.
/// Types are exact: a `double` cannot be read as a `float`, nor an enum as an `int`. The numbers are fixed, and the
/// gaps (47 to 51, 73, 74) are reserved.
enum class SendType {
    TimeUpdate = 1,
    LoadingProgress = 2,  // float progress
    SignChane = 3,
    GradeChange = 4,
    ExpChange = 5,
    GoldChange = 6,  // double change, double balance
    ScoreChange = 7,
    RoleChange = 8,
    SignDayChange = 9,
    TryUnLockItem = 10,      // int shop item id
    UnLockItemSuccess = 11,  // ShopItemState the item's new state
    UseItemChange = 12,      // int id of the item in use
    TaskComplete = 13,       // int task id
    TaskValueChange = 14,

    FactoryChange = 15,
    FactoryCoinChange = 16,  // int factory id
    FactoryCoinCollect = 17,
    FloorUpgrade = 18,     // int factory id, int floor id
    ProductProgress = 19,  // int floor id, int product index, float progress along the conveyor, bool big product
    FloorAccChange = 20,   // int floor id
    FloorEarn = 21,        // int floor id, double amount
    FloorUnlock = 22,
    OfflineTimeGain = 23,  // int64_t offline seconds, already capped
    OpenAutoCollect = 24,
    AutoCollectOpen = 25,  // bool running
    OpenBoost = 26,
    SpeedBoostOpen = 27,  // bool running
    CheckUnlock = 28,
    DiamondChange = 29,

    MissionValueAdd = 30,  // MissionType kind, double amount, int target (a factory number, or 0)
    MissionValueChange = 31,
    MissionComplete = 32,  // int mission index
    BoostBackpackChange = 33,
    BoostTime = 34,  // BoostType type, int64_t time offset in seconds, float multiple
    TotalBoostMulChange = 35,
    CEOUpgrade = 36,
    CameraToLastLockFloor = 37,
    ShowTopClose = 38,  // string class name of the window that the top bar's close button closes; empty hides it
    MissionTip = 39,
    RefreshJson = 40,
    WorldChange = 41,  // int world id, and only from WorldMgr::NextWorld an int start factory id
    RefreshNewWorld = 42,
    ShowFlyCoin = 43,        // CurrencyType currency, Vec3 start in the interface's world space, int number of icons
    ShowFarm = 44,           // bool show the farm
    FarmAnimalUpgrade = 45,  // int farm id, int animal index
    ShowTip = 46,            // TipInfo* the tip to show

    ResearchRefresh = 52,
    FloorPrestigeUpgrade = 53,  // int factory id, int floor id
    AddAchievement = 54,        // AchievementType kind, int product id, int count, int world id
    AchievementProfitChange = 55,
    AchievementCanComplete = 56,
    SaveCloudData = 57,
    LoadCloudData = 58,
    LangChange = 59,
    MgrCardCountChange = 60,
    ShowMgrCardGuide = 61,  // bool show
    MgrCardAssignChange = 62,
    MgrCardUpgrade = 63,
    RebornMsg = 64,
    ShowRebornGuide = 65,
    FeaturesRefresh = 66,
    WorldUnlock = 67,
    FactoryStepUpgrade = 68,  // int factory id
    NextWorldTip = 69,
    FarmBookUnlock = 70,
    WorldLvChange = 71,
    OnBannerShow = 72,  // bool banner shown

    RewadPlusCountChange = 75,
    SpawnRandomEgg = 76,
    RefreshAnimal = 77,  // int floor id
    FarmDecorationUpgrade = 78,
    FarmAIUpgrade = 79,
    FarmTaskRefresh = 80,  // bool a farm task is waiting
    FarmMiniGameCountChange = 81,

    MGStart = 82,  // bool entering the merge event
    MGReset = 83,
    MGShowBtn = 84,
    MGCoinChange = 85,
    MGFactoryRefresh = 86,
    MGFloorUnlock = 87,
    MGFloorUpgrade = 88,        // int floor id
    MGFloorAnimalRefresh = 89,  // bool play the effect
    MGProductProgress = 90,     // int floor id, int product index, int animal id, float progress
    MGAnimalLvChange = 91,
    MGShowFlyCoin = 92,  // Vec3 start, int number of icons
    MGBoostOpen = 93,    // bool running
    MGShowGuide = 94,    // MergeGame::GuideType step

    ConveyorSkinChange = 95,
    ShowConveyorBtn = 96,  // int id of the skin on offer

    CBStart = 97,  // bool entering the lasso event
    CBReset = 98,
    CBShowBtn = 99,
    CBCoinChange = 100,
    CBFloorUnlock = 101,
    CBFloorAnimalRefresh = 102,  // bool play the effect
    CBAnimalLvChange = 103,
    CBNooseChange = 104,
    CBShowFlyCoin = 105,  // Vec3 start, int number of icons
    CBUseNoose = 106,     // int animal id
    CBShowGuide = 107,    // Cowboy::GuideType step

    MiniGameStart = 108,  // bool entering a mini-game
    ShowPGEnter = 109,
    PGRetry = 110,
    RefreshShopFreeGift = 111,
    ShowTouchMask = 112,  // bool block touches
    GEFFloorUnlock = 113,
    GEFProductProgress = 114,  // int floor id, int product index, float progress
    GEFCoinChange = 115,
    EggShotHPChange = 116,
    AddEggMatchChance = 117,  // int chances to add
    EggMatchChanceChange = 118,
    AddEggMatchGold = 119,      // double coins won, Vec3 interface point of the match
    ShowEggMatchInterCD = 120,  // bool show
};

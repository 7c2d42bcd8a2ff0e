#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/math.h"

enum class AchievementType;
enum class BoostType;
enum class CurrencyType;
enum class MissionType;
enum class ShopItemState;
class TipInfo;
namespace MergeGame {
enum class GuideType;
}
namespace Cowboy {
enum class GuideType;
}

/// The messages of the bus. `Payload` below gives what each one carries; the numbers are fixed, and the gaps (47 to
/// 51, 73, 74) are reserved.
enum class SendType {
    TimeUpdate = 1,
    LoadingProgress = 2,
    SignChane = 3,
    GradeChange = 4,
    ExpChange = 5,
    GoldChange = 6,
    ScoreChange = 7,
    RoleChange = 8,
    SignDayChange = 9,
    TryUnLockItem = 10,
    UnLockItemSuccess = 11,
    UseItemChange = 12,
    TaskComplete = 13,
    TaskValueChange = 14,

    FactoryChange = 15,
    FactoryCoinChange = 16,
    FactoryCoinCollect = 17,
    FloorUpgrade = 18,
    ProductProgress = 19,
    FloorAccChange = 20,
    FloorEarn = 21,
    FloorUnlock = 22,
    OfflineTimeGain = 23,
    OpenAutoCollect = 24,
    AutoCollectOpen = 25,
    OpenBoost = 26,
    SpeedBoostOpen = 27,
    CheckUnlock = 28,
    DiamondChange = 29,

    MissionValueAdd = 30,
    MissionValueChange = 31,
    MissionComplete = 32,
    BoostBackpackChange = 33,
    BoostTime = 34,
    TotalBoostMulChange = 35,
    CEOUpgrade = 36,
    CameraToLastLockFloor = 37,
    ShowTopClose = 38,
    MissionTip = 39,
    RefreshJson = 40,
    WorldChange = 41,
    RefreshNewWorld = 42,
    ShowFlyCoin = 43,
    ShowFarm = 44,
    FarmAnimalUpgrade = 45,
    ShowTip = 46,

    ResearchRefresh = 52,
    FloorPrestigeUpgrade = 53,
    AddAchievement = 54,
    AchievementProfitChange = 55,
    AchievementCanComplete = 56,
    SaveCloudData = 57,
    LoadCloudData = 58,
    LangChange = 59,
    MgrCardCountChange = 60,
    ShowMgrCardGuide = 61,
    MgrCardAssignChange = 62,
    MgrCardUpgrade = 63,
    RebornMsg = 64,
    ShowRebornGuide = 65,
    FeaturesRefresh = 66,
    WorldUnlock = 67,
    FactoryStepUpgrade = 68,
    NextWorldTip = 69,
    FarmBookUnlock = 70,
    WorldLvChange = 71,
    OnBannerShow = 72,

    RewadPlusCountChange = 75,
    SpawnRandomEgg = 76,
    RefreshAnimal = 77,
    FarmDecorationUpgrade = 78,
    FarmAIUpgrade = 79,
    FarmTaskRefresh = 80,
    FarmMiniGameCountChange = 81,

    MGStart = 82,
    MGReset = 83,
    MGShowBtn = 84,
    MGCoinChange = 85,
    MGFactoryRefresh = 86,
    MGFloorUnlock = 87,
    MGFloorUpgrade = 88,
    MGFloorAnimalRefresh = 89,
    MGProductProgress = 90,
    MGAnimalLvChange = 91,
    MGShowFlyCoin = 92,
    MGBoostOpen = 93,
    MGShowGuide = 94,

    ConveyorSkinChange = 95,
    ShowConveyorBtn = 96,

    CBStart = 97,
    CBReset = 98,
    CBShowBtn = 99,
    CBCoinChange = 100,
    CBFloorUnlock = 101,
    CBFloorAnimalRefresh = 102,
    CBAnimalLvChange = 103,
    CBNooseChange = 104,
    CBShowFlyCoin = 105,
    CBUseNoose = 106,
    CBShowGuide = 107,

    MiniGameStart = 108,
    ShowPGEnter = 109,
    PGRetry = 110,
    RefreshShopFreeGift = 111,
    ShowTouchMask = 112,
    GEFFloorUnlock = 113,
    GEFProductProgress = 114,
    GEFCoinChange = 115,
    EggShotHPChange = 116,
    AddEggMatchChance = 117,
    EggMatchChanceChange = 118,
    AddEggMatchGold = 119,
    ShowEggMatchInterCD = 120,
};

/// The items of a payload, in order. A sender may leave out those after the first `required`; a handler reads only
/// from those. Text travels as `std::string_view`, a point as `Vec3`.
template <class... Items>
struct Carries {
    using Tuple = std::tuple<Items...>;
    static constexpr std::size_t required = sizeof...(Items);
};

/// What each message carries; one that is not listed carries nothing.
template <SendType>
struct Payload : Carries<> {};

// clang-format off
template <> struct Payload<SendType::LoadingProgress> : Carries<float> {};                  // progress
template <> struct Payload<SendType::GoldChange> : Carries<double, double> {};              // change, balance
template <> struct Payload<SendType::TryUnLockItem> : Carries<int> {};                      // shop item id
template <> struct Payload<SendType::UnLockItemSuccess> : Carries<ShopItemState> {};        // the item's new state
template <> struct Payload<SendType::UseItemChange> : Carries<int> {};                      // id of the item in use
template <> struct Payload<SendType::TaskComplete> : Carries<int> {};                       // task id
template <> struct Payload<SendType::FactoryCoinChange> : Carries<int> {};                  // factory id
template <> struct Payload<SendType::FloorUpgrade> : Carries<int, int> {};                  // factory id, floor id
/// Floor id, product index, progress along the conveyor, big product.
template <> struct Payload<SendType::ProductProgress> : Carries<int, int, float, bool> {};
template <> struct Payload<SendType::FloorAccChange> : Carries<int> {};                     // floor id
template <> struct Payload<SendType::FloorEarn> : Carries<int, double> {};                  // floor id, amount
template <> struct Payload<SendType::OfflineTimeGain> : Carries<std::int64_t> {};           // seconds, already capped
template <> struct Payload<SendType::AutoCollectOpen> : Carries<bool> {};                   // running
template <> struct Payload<SendType::SpeedBoostOpen> : Carries<bool> {};                    // running
/// Kind, amount, target (a factory number, or 0).
template <> struct Payload<SendType::MissionValueAdd> : Carries<MissionType, double, int> {};
template <> struct Payload<SendType::MissionComplete> : Carries<int> {};                    // mission index
/// Type, time offset in seconds, multiple.
template <> struct Payload<SendType::BoostTime> : Carries<BoostType, std::int64_t, float> {};
/// Class name of the window that the top bar's close button closes; empty hides it.
template <> struct Payload<SendType::ShowTopClose> : Carries<std::string_view> {};
/// World id, and only from `WorldMgr::NextWorld` the start factory id.
template <> struct Payload<SendType::WorldChange> : Carries<int, int> { static constexpr std::size_t required = 1; };
/// Currency, start in the interface's world space, number of icons.
template <> struct Payload<SendType::ShowFlyCoin> : Carries<CurrencyType, engine::Vec3, int> {};
template <> struct Payload<SendType::ShowFarm> : Carries<bool> {};                          // show the farm
template <> struct Payload<SendType::FarmAnimalUpgrade> : Carries<int, int> {};             // farm id, animal index
template <> struct Payload<SendType::ShowTip> : Carries<TipInfo*> {};                       // the tip to show
template <> struct Payload<SendType::FloorPrestigeUpgrade> : Carries<int, int> {};          // factory id, floor id
/// Kind, product id, count, world id.
template <> struct Payload<SendType::AddAchievement> : Carries<AchievementType, int, int, int> {};
template <> struct Payload<SendType::ShowMgrCardGuide> : Carries<bool> {};                  // show
template <> struct Payload<SendType::FactoryStepUpgrade> : Carries<int> {};                 // factory id
template <> struct Payload<SendType::OnBannerShow> : Carries<bool> {};                      // banner shown
template <> struct Payload<SendType::RefreshAnimal> : Carries<int> {};                      // floor id
template <> struct Payload<SendType::FarmTaskRefresh> : Carries<bool> {};                   // a farm task is waiting
template <> struct Payload<SendType::MGStart> : Carries<bool> {};                           // entering the merge event
template <> struct Payload<SendType::MGFloorUpgrade> : Carries<int> {};                     // floor id
template <> struct Payload<SendType::MGFloorAnimalRefresh> : Carries<bool> {};              // play the effect
/// Floor id, product index, animal id, progress.
template <> struct Payload<SendType::MGProductProgress> : Carries<int, int, int, float> {};
template <> struct Payload<SendType::MGShowFlyCoin> : Carries<engine::Vec3, int> {};        // start, number of icons
template <> struct Payload<SendType::MGBoostOpen> : Carries<bool> {};                       // running
template <> struct Payload<SendType::MGShowGuide> : Carries<MergeGame::GuideType> {};       // step
template <> struct Payload<SendType::ShowConveyorBtn> : Carries<int> {};                    // id of the skin on offer
template <> struct Payload<SendType::CBStart> : Carries<bool> {};                           // entering the lasso event
template <> struct Payload<SendType::CBFloorAnimalRefresh> : Carries<bool> {};              // play the effect
template <> struct Payload<SendType::CBShowFlyCoin> : Carries<engine::Vec3, int> {};        // start, number of icons
template <> struct Payload<SendType::CBUseNoose> : Carries<int> {};                         // animal id
template <> struct Payload<SendType::CBShowGuide> : Carries<Cowboy::GuideType> {};          // step
template <> struct Payload<SendType::MiniGameStart> : Carries<bool> {};                     // entering a mini-game
template <> struct Payload<SendType::ShowTouchMask> : Carries<bool> {};                     // block touches
/// Floor id, product index, progress.
template <> struct Payload<SendType::GEFProductProgress> : Carries<int, int, float> {};
template <> struct Payload<SendType::AddEggMatchChance> : Carries<int> {};                  // chances to add
/// Coins won, interface point of the match.
template <> struct Payload<SendType::AddEggMatchGold> : Carries<double, engine::Vec3> {};
template <> struct Payload<SendType::ShowEggMatchInterCD> : Carries<bool> {};               // show
// clang-format on

namespace send_detail {

/// How an item travels: text as `std::string_view`, anything else as its own type.
template <class T>
using Carried =
    std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string_view, std::remove_cvref_t<T>>;

template <class Items, class... Given>
struct Leads : std::false_type {};
template <class... Items, class... Given>
requires(sizeof...(Given) <= sizeof...(Items)) struct Leads<Carries<Items...>, Given...> {
    static constexpr bool value = [] {
        using Wanted = std::tuple<Items...>;
        return [&]<std::size_t... index>(std::index_sequence<index...>) {
            return (std::is_same_v<std::tuple_element_t<index, Wanted>, Carried<Given>> && ...);
        }
        (std::index_sequence_for<Given...>());
    }();
};

template <class Items, class... Given>
concept LeadingItems = Leads<Items, Given...>::value;

template <class Items, class... Given>
concept AllItems = LeadingItems<Items, Given...> && std::tuple_size_v<typename Items::Tuple>
== sizeof...(Given);

}  // namespace send_detail

/// The items, in order, with which `type` may be sent: all that it carries, or all that are required.
template <SendType type, class... Items>
concept SendsAs = send_detail::LeadingItems<typename Payload<type>::Carries, Items...> &&
                  sizeof...(Items) >= Payload<type>::required;

/// The parameters of a handler of `type`: the leading items that every sender gives, all, some or none.
template <SendType type, class... Params>
concept HeardAs = send_detail::LeadingItems<typename Payload<type>::Carries, Params...> &&
                  sizeof...(Params) <= Payload<type>::required;

/// A message picked at run time among those that carry exactly `Items...`, as each timed event names its own.
template <class... Items>
class Message {
public:
    SendType Type() const { return type; }

private:
    template <SendType chosen, class... Carried>
    friend constexpr Message<Carried...> MessageOf(Carries<Carried...>);

    constexpr explicit Message(SendType type) : type(type) {}

    SendType type;
};

template <SendType chosen, class... Carried>
constexpr Message<Carried...> MessageOf(Carries<Carried...>) {
    return Message<Carried...>(chosen);
}

/// `Message<bool> start = MessageOf<SendType::MGStart>();`
template <SendType type>
constexpr auto MessageOf() {
    return MessageOf<type>(typename Payload<type>::Carries());
}

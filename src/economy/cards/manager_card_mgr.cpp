/*
 * Builds the card collection from the tables, chooses which card a floor, spin or mission gives,
 * and sums the effects of placed cards. Choices go through GetGrowingCards, which drops cards
 * whose IsMax is true, and then through a weighted pick or a shuffle. GetCard turns the chosen
 * card into an unlock or a piece and parks it in newMgrCard until it is shown. The revenue sums
 * are cached, so they are recounted by CountAllRevenue after a placement or an upgrade.
 */
#include "economy/cards/manager_card_mgr.h"

#include <algorithm>

#include "economy/tables/ref_floor.h"
#include "economy/weighted_pick.h"
#include "engine/core/random.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "framework/tools/tool_mgr.h"
#include "windows/managers/manager_info_window.h"

namespace {

constexpr const char* floorCardKey = "{0}_RandomMgrCardID";

// The third card floor gives this card before any other.
constexpr int signatureSlot = 3;
constexpr int signatureCard = 20;

/// A draw offers two plain cards and a better one, which is better still with some luck.
struct DrawRule {
    ManagerCardRarity plain, better, lucky;
    int luckyPercent;
};
constexpr int plainCardCount = 2;
constexpr DrawRule spinDraw{ManagerCardRarity::Rare, ManagerCardRarity::Epic, ManagerCardRarity::Legendary, 20};
constexpr DrawRule missionDraw{ManagerCardRarity::Common, ManagerCardRarity::Rare, ManagerCardRarity::Epic, 5};

}  // namespace

void ManagerCardMgr::Init() {
    InitDic();
    Listen<SendType::RebornMsg>(&ManagerCardMgr::RebornMsg);
}

// Meant to run once: the index lists are appended to, so a second run would enter each card twice.
void ManagerCardMgr::InitDic() {
    // Level rows come first, because the ManagerCardInfo constructor looks its rows up through
    // GetRefLv and would find none.
    for (const auto& [index, row] : RefManagerCardLv::cacheMap) lvDic[row.Rarity].push_back(&row);
    for (const auto& [index, row] : RefManagerCard::cacheMap) {
        cardDic.Set(index, std::make_unique<ManagerCardInfo>(row));
        rarityDic[row.Rarity].push_back(index);
        // Cards above Rare that are not spin cards enter neither list. They can still come from a
        // fixed floor or a draw by rarity.
        if (row.SpinGet != 0) {
            spinCardList.push_back(index);
        } else if (row.Rarity <= ManagerCardRarity::Rare) {
            normalList.push_back(index);
        }
        if (row.TargetCount != 0) targetDic.Set(row.TargetCount, index);
    }
    for (const auto& [floorID, row] : RefFloor::cacheMap) {
        if (CanGetCardFloor(floorID)) randomDic.Set(floorID, ZTInt(Format(floorCardKey, floorID), 0));
    }
    // The count has to precede the sums: CountAllRevenue asks IsEnable, which is false while
    // curMgrCardCount is 0.
    CountOwnedCards();
    CountAllRevenue();
}

void ManagerCardMgr::ResetAll() {
    for (const auto& [index, card] : cardDic) card->InitData();
    newMgrCard = nullptr;
    CountOwnedCards();
    CountAllRevenue();
}

void ManagerCardMgr::CountOwnedCards() {
    curMgrCardCount =
        static_cast<int>(std::ranges::count_if(cardDic, [](const auto& entry) { return entry.second->IsUnlock(); }));
}

// Takes the cards off their floors but keeps ownership, levels and pieces.
void ManagerCardMgr::Reborn() {
    for (const auto& [index, card] : cardDic) card->Assign(0);
}

// Forgets the card drawn for each floor, so the next GetCountCard can draw a new one.
void ManagerCardMgr::RebornMsg() {
    for (auto& [floorID, card] : randomDic) card.SetValue(0);
}

bool ManagerCardMgr::IsEnable() {
    return JsonMgr::Instance().jsonInfo.manager_card_enable && curMgrCardCount > 0;
}

std::string ManagerCardMgr::GetRarityBG(ManagerCardRarity rarity) {
    switch (rarity) {
        case ManagerCardRarity::Rare: return "charIconBg02";
        case ManagerCardRarity::Epic: return "charIconBg03";
        case ManagerCardRarity::Legendary: return "charIconBg04";
        default: return "charIconBg01";
    }
}

Color ManagerCardMgr::GetRarityColor(ManagerCardRarity rarity) {
    switch (rarity) {
        case ManagerCardRarity::Rare: return palette::scarlet;
        case ManagerCardRarity::Epic: return palette::purple;
        case ManagerCardRarity::Legendary: return palette::amber;
        default: return palette::azure;
    }
}

ManagerCardInfo* ManagerCardMgr::GetCardInfo(int index) const {
    const auto* found = cardDic.Find(index);
    return found ? found->get() : nullptr;
}

const RefManagerCardLv* ManagerCardMgr::GetRefLv(ManagerCardRarity rarity, int lv) const {
    const auto* rows = lvDic.Find(rarity);
    if (!rows) return nullptr;
    const auto found = std::ranges::find(*rows, lv, &RefManagerCardLv::Level);
    return found == rows->end() ? nullptr : *found;
}

std::vector<int> ManagerCardMgr::GetRarityList(ManagerCardRarity rarity, bool includeSpin) const {
    const auto* all = rarityDic.Find(rarity);
    if (!all) return {};
    // Works on a copy, so that dropping the spin cards leaves rarityDic whole.
    std::vector<int> list = *all;
    if (!includeSpin) std::erase_if(list, [this](int index) { return GetCardInfo(index)->refCard->SpinGet != 0; });
    return list;
}

std::vector<ManagerCardInfo*> ManagerCardMgr::CanUseCardList() const {
    std::vector<ManagerCardInfo*> cards;
    for (const auto& [index, card] : cardDic) {
        if (card->CanAssign()) cards.push_back(card.get());
    }
    // The sort is stable, so cards of equal rarity keep their order in cardDic.
    std::ranges::stable_sort(cards, std::greater{}, [](const ManagerCardInfo* card) { return card->refCard->Rarity; });
    return cards;
}

bool ManagerCardMgr::CanGetCardFloor(int floorID) {
    // Floors 21, 26 and 31 leave a remainder of 1. Below baseFloor the remainder is zero or
    // negative, as with floor 16, where -4 % 5 is -4, so those floors never match.
    return (floorID - baseFloor) % rewardFloorCount == 1;
}

bool ManagerCardMgr::CanGetCard(bool spin) const {
    return std::ranges::any_of(cardDic, [spin](const auto& entry) {
        return (entry.second->refCard->SpinGet != 0) == spin && !entry.second->IsMax();
    });
}

bool ManagerCardMgr::CanGetCard(ManagerCardRarity rarity) const {
    return !GetGrowingCards(GetRarityList(rarity, true)).empty();
}

std::vector<ManagerCardInfo*> ManagerCardMgr::GetGrowingCards(const std::vector<int>& list) const {
    std::vector<ManagerCardInfo*> cards;
    for (const int index : list) {
        ManagerCardInfo* card = GetCardInfo(index);
        if (card && !card->IsMax()) cards.push_back(card);
    }
    return cards;
}

// Tries the fixed cards first, then the remembered draw, then a new draw. A fixed card is not
// remembered: it is returned for as long as it is not owned, and after that the floor falls
// through to a random card.
ManagerCardInfo* ManagerCardMgr::GetCountCard(int floorID) {
    if (!CanGetCardFloor(floorID)) return nullptr;
    // Numbers the card floors from 1: floor 21 is slot 1, and floor 31 gives 11 / 5 + 1 = 3.
    const int slot = (floorID - baseFloor) / rewardFloorCount + 1;

    ManagerCardInfo* fixed = slot == signatureSlot ? GetCardInfo(signatureCard) : nullptr;
    if (fixed && !fixed->IsUnlock()) return fixed;
    // A target card replaces the signature card in `fixed`. Even when owned it matters further
    // down, where its rarity picks the pool.
    if (const int* target = targetDic.Find(slot)) fixed = GetCardInfo(*target);
    if (fixed && !fixed->IsUnlock()) return fixed;

    ZTInt* remembered = randomDic.Find(floorID);
    if (!remembered) return nullptr;
    // 0 marks a floor with no draw yet; another value is the index of the card drawn earlier.
    if (remembered->Value() != 0) return GetCardInfo(remembered->Value());

    ManagerCardInfo* card = fixed ? GetRandomCard(GetRarityList(fixed->refCard->Rarity, false)) : nullptr;
    // Covers both a floor without a fixed card and a rarity pool with nothing left to draw.
    if (!card) card = GetRandomCard(normalList);
    // If nothing could be drawn, the 0 stays and a later call tries again.
    if (card) remembered->SetValue(card->refCard->Index);
    return card;
}

ManagerCardInfo* ManagerCardMgr::GetRandomCard(const std::vector<int>& list) const {
    const std::vector<ManagerCardInfo*> candidates = GetGrowingCards(list);
    if (candidates.empty()) return nullptr;
    return PickByWeight(candidates, [](const ManagerCardInfo* card) { return card->refCard->Prob; });
}

std::vector<ManagerCardInfo*> ManagerCardMgr::GetRarityRandom(ManagerCardRarity rarity, int count) const {
    std::vector<ManagerCardInfo*> cards = GetGrowingCards(GetRarityList(rarity, true));
    // Shuffling and cutting gives distinct cards with equal chances; unlike GetRandomCard, it
    // ignores Prob.
    Random::Source().Shuffle(cards);
    // A negative count becomes 0, since resize would read it as a huge size.
    if (std::ssize(cards) > count) cards.resize(std::max(count, 0));
    return cards;
}

std::vector<ManagerCardInfo*> ManagerCardMgr::GetRewardList(ManagerCardRewardType type,
                                                            ManagerCardInfo*& bestCard) const {
    const DrawRule& rule = type == ManagerCardRewardType::Spin ? spinDraw : missionDraw;
    std::vector<ManagerCardInfo*> cards = GetRarityRandom(rule.plain, plainCardCount);

    // A luckyPercent of 20 wins on rolls from 1 to 20 out of 100.
    const bool lucky = ToolMgr::RangeWithMax(1, 100) <= rule.luckyPercent;
    const std::vector<ManagerCardInfo*> extra = GetRarityRandom(lucky ? rule.lucky : rule.better, 1);
    // An empty pool leaves bestCard null, with no second try at another rarity, so the list may
    // hold fewer than three cards. The best card cannot repeat a plain one, as both rules give it
    // a different rarity.
    bestCard = extra.empty() ? nullptr : extra.front();
    if (bestCard) cards.push_back(bestCard);
    return cards;
}

void ManagerCardMgr::GetCard(ManagerCardInfo* cardInfo, bool delayShow) {
    if (!cardInfo) return;
    if (cardInfo->IsUnlock()) {
        // A duplicate becomes a piece towards the next upgrade and leaves the count of owned cards
        // alone.
        cardInfo->AddPiece();
    } else {
        cardInfo->Unlock();
        MgrCardCountChange();
    }
    // There is room for one waiting card: another win before ShowNewMgrCard replaces it.
    newMgrCard = cardInfo;
    if (!delayShow) ShowNewMgrCard(false);
}

void ManagerCardMgr::GetFloorCard(int floorID, bool delayShow) {
    GetCard(GetCountCard(floorID), delayShow);
}

void ManagerCardMgr::GetSpinCard() {
    GetCard(GetRandomCard(spinCardList), true);
}

void ManagerCardMgr::ShowNewMgrCard(bool showUpgrade) {
    if (!newMgrCard) return;
    ManagerInfoWindow::OpenWindow(newMgrCard, showUpgrade);
    newMgrCard = nullptr;
}

void ManagerCardMgr::MgrCardCountChange() {
    // Only the step from 0 to 1 is announced, the moment when IsEnable can first become true.
    if (++curMgrCardCount != 1) return;
    Send::SendMsg<SendType::MgrCardCountChange>();
    Send::SendMsg<SendType::ShowMgrCardGuide>(true);
}

void ManagerCardMgr::Assign(int index, int floorID, bool sendMsg) {
    ManagerCardInfo* card = GetCardInfo(index);
    if (!card) return;
    card->Assign(floorID);
    // Recounted before the message goes out, so that listeners read the new sums.
    CountAllRevenue();
    if (sendMsg) Send::SendMsg<SendType::MgrCardAssignChange>();
}

void ManagerCardMgr::CountAllRevenue() {
    // Rebuilt from zero each time, so a moved card leaves nothing behind. While the feature is
    // off, the sums simply stay 0.
    allRevenueMul = 0;
    offlineRevenueMul = 0;
    factoryRevenueMul.clear();
    if (!IsEnable()) return;
    for (const auto& [index, card] : cardDic) {
        allRevenueMul += card->GetSkillEffect(ManagerCardSkill::AllFactoryUp, true);
        const RefFloor* floor = RefFloor::cacheMap.Find(card->AssignFloorID());
        if (!floor) continue;
        // Bonuses add up per factory: 0.1 and 0.2 from two cards on its floors make 0.3. A factory
        // with no placed card has no entry, which GetFactoryRevenueMul reads as 0.
        factoryRevenueMul[floor->Factory] += card->GetSkillEffect(ManagerCardSkill::CurFactoryUp, true);
        offlineRevenueMul += card->GetSkillEffect(ManagerCardSkill::OfflineGainUp, true);
    }
}

float ManagerCardMgr::GetMgrCardEffect(int mgrCardID, ManagerCardSkill skill) const {
    const ManagerCardInfo* card = IsEnable() ? GetCardInfo(mgrCardID) : nullptr;
    return card ? card->GetSkillEffect(skill, true) : 0;
}

float ManagerCardMgr::GetFactoryRevenueMul(int factoryID) const {
    const float* sum = factoryRevenueMul.Find(factoryID);
    return sum ? *sum : 0;
}

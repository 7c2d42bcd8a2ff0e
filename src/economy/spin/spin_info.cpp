/*
 * Works out what a wheel segment is worth and pays it out by its reward type.
 */
#include "economy/spin/spin_info.h"

#include "economy/cards/manager_card_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "framework/config/json_mgr.h"

double SpinInfo::GetRewardValue() const {
    switch (rewardType) {
        case RewardType::Coin:
            // An income of 10, a `Value` of 60 and an `ad_reward_mul` of 2 give 1200. The income
            // is read at each call, so two calls may differ.
            return FactoryMgr::Instance().secondIncome * refSpin->Value * JsonMgr::Instance().jsonInfo.ad_reward_mul;
        case RewardType::Diamond: return refSpin->Value;
        default: return 1;
    }
}

void SpinInfo::GetReward() const {
    switch (rewardType) {
        case RewardType::Coin: CurrencyMgr::Instance().AddCoin(GetRewardValue()); break;
        case RewardType::Diamond: CurrencyMgr::Instance().AddDiamond(GetRewardValue()); break;
        case RewardType::MgrCard: ManagerCardMgr::Instance().GetSpinCard(); break;
        case RewardType::Item: break;
    }
}

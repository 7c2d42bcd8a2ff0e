// Every table of the game, in the order of loading.

#include "economy/tables/ref_achievement.h"
#include "economy/tables/ref_boost.h"
#include "economy/tables/ref_ceo.h"
#include "economy/tables/ref_ceo_skill.h"
#include "economy/tables/ref_floor.h"
#include "economy/tables/ref_manager_card.h"
#include "economy/tables/ref_manager_card_lv.h"
#include "economy/tables/ref_manager_card_skill.h"
#include "economy/tables/ref_map.h"
#include "economy/tables/ref_mission.h"
#include "economy/tables/ref_produce_speed.h"
#include "economy/tables/ref_reborn.h"
#include "economy/tables/ref_shop.h"
#include "economy/tables/ref_spin.h"
#include "economy/tables/ref_tip_gift.h"
#include "economy/tables/ref_tip_guide.h"
#include "economy/tables/ref_tip_news.h"
#include "economy/tables/ref_upgrade.h"
#include "economy/tables/ref_world.h"
#include "farm/model/ref_farm_animal.h"
#include "framework/config/json_mgr.h"
#include "framework/data/ref_data_mgr.h"
#include "framework/data/ref_units.h"
#include "framework/settings/ref_language.h"
#include "minigames/egg_shot/ref_egg_shot_level.h"

// Plain calls that do not suspend. Init leaves these two tables out, so the full set needs both
// methods.
void RefDataMgr::InitBasic() {
    LoadGeneric(RefShop::cacheMap);
    LoadGeneric(RefUnits::cacheMap);
}

// A coroutine that awaits one table at a time: each load is over before the next begins, and the
// caller may get control back in between. Code that needs a table from this list has to wait until
// the routine has passed it.
Routine RefDataMgr::Init() {
    Log::Info("RefDataMgr Init Start!!!");
    co_await Co_LoadGeneric(RefWorld::cacheMap);
    co_await Co_LoadGeneric(RefMap::cacheMap);
    co_await Co_LoadGeneric(RefFloor::cacheMap);
    co_await Co_LoadGeneric(RefProduceSpeed::cacheMap);
    co_await Co_LoadGeneric(RefSpin::cacheMap);
    co_await Co_LoadGeneric(RefMission::cacheMap);
    co_await Co_LoadGeneric(RefCEO::cacheMap);
    co_await Co_LoadGeneric(RefCEOSkill::cacheMap);
    co_await Co_LoadGeneric(RefBoost::cacheMap);
    co_await Co_LoadGeneric(RefTipGift::cacheMap);
    co_await Co_LoadGeneric(RefTipGuide::cacheMap);
    co_await Co_LoadGeneric(RefTipNews::cacheMap);
    co_await Co_LoadGeneric(RefFarmAnimal::cacheMap);
    co_await Co_LoadGeneric(RefUpgrade::cacheMap);
    co_await Co_LoadGeneric(RefAchievement::cacheMap);
    co_await Co_LoadGeneric(EggShot::RefEggShotLevel::cacheMap);
    co_await Co_LoadGeneric(RefLanguage::cacheMap);
    // Comes last and does not suspend; the switches count as they stand at this moment.
    LoadOptional();
    Log::Info("RefDataMgr Init End!!!");
}

// Can be called again after the switches change: a table that already has rows is skipped, and one
// that was switched off before is loaded now. Switching off does not empty a table.
void RefDataMgr::LoadOptional() {
    const JsonInfo& switches = JsonMgr::Instance().jsonInfo;
    // The first table stands for all three: once it has rows, none of them is loaded again here.
    if (switches.manager_card_enable && RefManagerCard::cacheMap.empty()) {
        LoadGeneric(RefManagerCard::cacheMap);
        LoadGeneric(RefManagerCardLv::cacheMap);
        LoadGeneric(RefManagerCardSkill::cacheMap);
    }
    if (switches.reborn_enable && RefReborn::cacheMap.empty()) LoadGeneric(RefReborn::cacheMap);
}

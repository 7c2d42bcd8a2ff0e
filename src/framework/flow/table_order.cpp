// Every table of the game, in the order of loading.

#include "framework/config/json_mgr.h"
#include "framework/data/ref_data_mgr.h"
#include "framework/data/ref_units.h"
#include "framework/settings/ref_language.h"

void RefDataMgr::InitBasic() {
    LoadGeneric(RefUnits::cacheMap);
}

Routine RefDataMgr::Init() {
    Log::Info("RefDataMgr Init Start!!!");
    co_await Co_LoadGeneric(RefLanguage::cacheMap);
    LoadOptional();
    Log::Info("RefDataMgr Init End!!!");
}

void RefDataMgr::LoadOptional() {}

/*
 * Gives the farm tests a game whose saved values are set by script before it starts, and short
 * ways to the live farm objects. A test seeds the save, plays `start`, then may call Enter, whose
 * tap needs the running game.
 */
#pragma once

#include "economy/currency_mgr.h"
#include "farm/model/farm_mgr.h"
#include "farm/scene/farm_ctrl.h"
#include "farm/scene/farm_view.h"
#include "framework/config/json_mgr.h"
#include "support/game_test.h"

/// A game whose farm button has opened.
class FarmFixture : public GameTest {
protected:
    FarmFixture() { Play("set 1_Floor_1 int 5"); }

    /// Before the start: the first pens, each earning 1,500 a second.
    void SeedPens(int pens, int animals) {
        // Save keys count pens from 1: SeedPens(2, 10) writes pens 1 and 2, both at level 1 with
        // 10 animals.
        for (int i = 1; i <= pens; ++i) {
            Play(
                Format("set 1_FarmAnimal_{0}_Lv int 1\nset 1_FarmAnimal_{0}_Count int {1}\nset 1_FarmAnimal_{0}_Cash "
                       "string 1500",
                       i, animals));
        }
    }
    void Enter() { Play("wait 0.5\ntap BtnFarmBuild\nwait 2"); }

    static void UseOldMode() { JsonMgr::Instance().jsonInfo.new_farm_enable = false; }
    static FarmInfo& Farm() { return *FarmMgr::Instance().GetFramInfo(); }
    static FarmAnimalInfo& Pen(AnimalType type = AnimalType::Chicken) { return *Farm().GetAnimalInfo(type); }
    static FarmDecorationInfo& Road() { return *Farm().GetDecorationInfo(FarmDecorationType::Road); }
    static FarmView& View() { return *FarmCtrl::Instance().m_farm; }
    static double Diamonds() { return CurrencyMgr::Instance().Diamond(); }
};

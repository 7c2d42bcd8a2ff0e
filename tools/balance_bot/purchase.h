#pragma once

#include <functional>
#include <vector>

/// Something that coins can buy, and what it would bring.
struct Purchase {
    int worldID;    // where the player must stand to buy it
    double price;   // needed now
    double outlay;  // in all, until it earns: a floor with a build time is paid twice
    double gain;    // further income per second
    std::function<void()> buy;
};

/// Every floor, level, world, step and line of research that is on offer and raises income.
std::vector<Purchase> ListPurchases();
/// Income per second that really arrives: unlike FactoryMgr::secondIncome, without the locked first floors.
double WorkingIncome();

#pragma once

#include <deque>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "framework/prelude.h"

class TipInfo;

/// Plays a started ModelGame like an attentive player who never watches an advertisement, taps no floor and never
/// leaves: it collects, buys what pays back soonest, and takes whatever is free.
class Bot : public Tracked {
public:
    struct Options {
        int untilFloor = 0;            // counted on through the steps; 0 plays to the game clear
        std::vector<int> rebornSteps;  // one reborn when the last factory is at each of these steps
    };

    Bot(Options chosen, std::ostream& output);

    /// Throws when it gets nowhere for hours, or when an amount is not a finite number.
    void Play();

    /// Floor number -> seconds of play when it first opened.
    std::map<int, double> floorTimes;
    /// Minute -> coins in hand, over the first hour and ten minutes.
    std::map<int, double> balances;
    /// The longest that the first hour went without a purchase, in seconds.
    double longestWait = 0;
    double longestWaitEnd = 0;  // seconds of play when that wait was over

private:
    bool IsDone() const;
    void CountPlayTime();
    void Collect();
    void TakeGifts();
    void TakeEgg();
    void ClaimRewards();
    void SpendDiamonds();
    void SpendOnFarm();
    void SpendCoins();
    void PlaceCards();
    void TryReborn();
    void NoteProgress();
    void NoteBalance();
    void NotePurchase();
    void NoteIncome();
    void CheckHealth() const;
    void Report(const std::string& milestone) const;
    void OnTip(TipInfo* tip) { tips.push_back(tip); }

    Options options;
    std::ostream& out;
    std::vector<TipInfo*> tips;
    double time = 0;
    double lastProgressTime = 0;
    double lastPurchaseTime = 0;
    std::deque<double> recentIncome;  // one entry a turn, over the last ten minutes
    int minutesCounted = 0;
    int openFloors = 0;
};

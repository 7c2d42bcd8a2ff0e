#pragma once

#include <memory>

#include "events/lasso/factory_info.h"
#include "events/shared/event_mgr.h"

namespace Cowboy {

enum class GuideType { Null = 0, UseNoose = 1, MergeAnimal = 2 };

/// The lasso event: cows are caught in a corral and merged on a board of nine slots.
class CowboyMgr : public EventMgr {
public:
    static constexpr int maxFloorCount = 9;
    static constexpr int maxNooseCount = 5;

    static CowboyMgr& Instance();

    EventBoard* Board() const override { return curFactoryInfo.get(); }

    /// In seconds.
    double GetLimitTime(bool checkComplete = false) const { return SecondsLeft(checkComplete); }
    bool CanCompletCowboy() const { return CanComplete(); }
    void PassGuide(GuideType type) { PassGuideStep(static_cast<int>(type)); }

    std::unique_ptr<FactoryInfo> curFactoryInfo;

private:
    CowboyMgr();

    void Load() override { curFactoryInfo = std::make_unique<FactoryInfo>(curFactoryID); }
    void ShowScene(bool show) override;
    void ShowGuide(int step) override;
    void UpdateBoard() override { curFactoryInfo->m_Update(); }
};

}  // namespace Cowboy

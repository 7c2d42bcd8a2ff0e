#pragma once

#include "economy/tips/tip_group.h"
#include "economy/tips/tip_guide_info.h"

/// Offers a fitting piece of advice every two minutes.
class TipGuide : public TipGroup {
public:
    void InitDic() override;
    void m_Update() override;
    void RandomTip() override;
    void Reborn() override;

    float curRandomTime = 0;

private:
    static constexpr float randomTime = 120;
};

#pragma once

#include "economy/tips/tip_group.h"
#include "economy/tips/tip_news_info.h"

/// Fills a quiet tip column with a headline.
class TipNews : public TipGroup {
public:
    void Init() override;
    void InitDic() override;
    void m_Update() override;
    void Reborn() override;

    float curTime = 0;

private:
    static constexpr float spawnTime = 180;
};

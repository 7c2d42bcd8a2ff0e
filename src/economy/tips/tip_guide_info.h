#pragma once

#include "economy/tables/ref_tip_guide.h"
#include "economy/tips/tip_info.h"

class TipGuide;

/// A bubble of advice about something the player can do now; it rests for a while between showings.
class TipGuideInfo : public TipInfo {
public:
    TipGuideInfo(TipGuide& group, const RefTipGuide& row);

    void Use() override;
    void Recycle() override;
    void m_Update() override;
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;
    /// Whether the advice makes sense at this moment.
    bool CheckCanUse() const;

    TipGuide* tipGuide;
    const RefTipGuide* refTipGuide;
    float curTime;  // seconds of rest left
};

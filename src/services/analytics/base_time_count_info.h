#pragma once

#include "framework/save/zt_values.h"

enum class TimeCountType { Normal, Limit };

/// A stored count of the minutes played, of one type.
class BaseTimeCountInfo {
public:
    explicit BaseTimeCountInfo(TimeCountType countType);
    void m_Update();

    int CountMinute() const { return m_countMinute.Value(); }

    const TimeCountType type;

private:
    void SetCountMinute(int minutes);

    ZTInt m_countMinute;
    float curTime = 0;
};

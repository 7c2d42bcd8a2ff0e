#pragma once

enum class TimeCountType { Normal, Limit };

/// A stored count of the minutes played, of one type.
class BaseTimeCountInfo {
public:
    explicit BaseTimeCountInfo(TimeCountType countType);
    void m_Update();

    int CountMinute() const { return m_countMinute; }

    const TimeCountType type;

private:
    void SetCountMinute(int minutes);

    int m_countMinute = 0;
    float curTime = 0;
};

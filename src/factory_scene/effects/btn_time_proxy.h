#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/prelude.h"

enum class ShowTimeType { Minute = 0, Hour = 1 };

/// Makes the label on its node count a remaining time down.
class BtnTimeProxy : public Component {
public:
    /// Gives the seconds that are left.
    using MyTimeSpan = std::function<double()>;

    void Init(MyTimeSpan provider, ShowTimeType showType);
    void SetListener(MyTimeSpan provider) { timeSpan = std::move(provider); }
    void OnEnable() override { Refresh(); }
    void OnFrame() override;

    void Refresh();
    /// "1d 3h" from one day on.
    std::string GetTime() const;
    /// "01:05:09" of the span's day, or "05:09" of its hour.
    std::string GetTimeFormat(std::int64_t seconds) const;

private:
    static constexpr float refreshTime = 1;

    Handle<Label> txtTime;
    MyTimeSpan timeSpan;
    ShowTimeType type = ShowTimeType::Minute;
    float curTime = 0;
};

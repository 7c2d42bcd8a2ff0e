#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// The earned amount that floats up over an animal, on a pooled "Particle/coinCount".
class FxEarnProxy : public Component {
public:
    using Action = std::function<void(FxEarnProxy&)>;

    /// `action` gets the pop-up back each time that it has finished.
    void Init(Action action, float scale = 1);
    void Use(double gain, bool showIcon = false);
    /// Counts a further gain into the amount shown, without starting again.
    void Add(double gain);
    /// Seconds since `Use`; none while idle.
    float Age() const { return canUse ? waitTime : curTime; }
    void Recycle();
    void OnFrame() override;

    bool canUse = true;  // idle

private:
    static constexpr float waitTime = 2;  // seconds

    void ShowText();

    Handle<Animator> animEarn;
    Handle<Label> txtEarn;
    Handle<Node> srIcon;
    Action recycleAction;
    float curTime = 0;
    double lastShow = 0;
    std::string valueStr;  // the text of `lastShow`
};

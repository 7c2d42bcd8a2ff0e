#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "framework/core/singleton.h"

/// Random picks, conversions between the screen and the interface, and other small sums.
class ToolMgr : public Singleton<ToolMgr> {
public:
    /// Both ends included.
    static int RangeWithMax(int min, int max);
    static bool RangeTrueOrFalse();
    /// A key drawn by its weight, never `igronNum`; 0 when there is none.
    static int GetRandomForProbList(const OrderedMap<int, float>& dic, int igronNum = -1);

    /// From pixels to design units, with the origin in the middle of the screen.
    static Vec2 ScreenToUI(Vec2 screenPos);
    static Vec3 WorldPosToUI(Vec3 pos, const Camera& camera);
    /// Turns a point about a centre by degrees, in the x-y plane or, with `yAxis`, in the x-z plane.
    static Vec3 GetRotPos(Vec3 pos1, Vec3 centerPos, float angle, bool yAxis = false);

    /// "01:15". Zero reads "--:--" unless `containZero` is set.
    static std::string GetTimeDesc(double seconds, bool containZero = true);
    /// A text that is no colour is logged and gives transparent black.
    static Color HexToColor(std::string_view hex);

    static void SetSprite(Image& image, std::string_view spriteName, std::string_view atlasName = "UI",
                          bool setNative = false);
    /// Seconds; of all its clips together when the name is empty.
    static float GetAnimatorClipTime(const Animator& anim, std::string_view clipName = {});
    /// Calls `action` with every value on the way, for as long as `owner` lives.
    static Tween DoNumber(const Owner& owner, double start, double end, float duration,
                          std::function<void(double)> action, Ease easeType = Ease::Linear,
                          bool ignoreTimeScale = false);
};

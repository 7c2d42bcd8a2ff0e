/*
 * Offers helpers that keep no state: they work from their arguments or pass them on to the
 * engine's random numbers, camera, sprites, animators and tweens.
 */
#include "framework/tools/tool_mgr.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "framework/pool/local_asset_mgr.h"

int ToolMgr::RangeWithMax(int min, int max) {
    return Random::RangeInclusive(min, max);
}

bool ToolMgr::RangeTrueOrFalse() {
    return Random::Value() >= 0.5f;
}

// The weights need not add up to 1 or 100, as the draw is made over their actual sum without the
// excluded key.
int ToolMgr::GetRandomForProbList(const OrderedMap<int, float>& dic, int igronNum) {
    float sum = 0;
    for (const auto& [key, weight] : dic) {
        if (key != igronNum) sum += weight;
    }
    const float drawn = Random::Range(0.f, sum);
    int result = 0;
    float total = 0;
    for (const auto& [key, weight] : dic) {
        if (key == igronNum) continue;
        // For weights 2, 3 and 5 on keys 1, 2 and 3, a draw of 4 passes key 1 at total 2, takes
        // key 2 at total 5 and stops there. As the check comes before the next key is taken, a
        // draw equal to the sum stays with the last key.
        if (drawn < total) break;
        result = key;
        total += weight;
    }
    return result;
}

// The interface is 750 units wide on phones but wider on tablets, where it is matched by height.
Vec2 ToolMgr::ScreenToUI(Vec2 screenPos) {
    return Interface::ScreenToCanvas(screenPos);
}

Vec3 ToolMgr::WorldPosToUI(Vec3 pos, const Camera& camera) {
    return {ScreenToUI(Vec2(camera.WorldToScreen(pos))), 0};
}

Vec3 ToolMgr::GetRotPos(Vec3 pos1, Vec3 centerPos, float angle, bool yAxis) {
    // The index of the plane's second axis: 1 is y and 2 is z.
    const int second = yAxis ? 2 : 1;
    const float u = pos1.x - centerPos.x;
    const float v = pos1[second] - centerPos[second];
    const float cos = std::cos(Radians(angle));
    const float sin = std::sin(Radians(angle));
    // Starting from the centre means that the coordinate outside the plane is the centre's, not
    // that of pos1. Turning (1, 0, 0) about the origin by 90 degrees gives (0, 1, 0).
    Vec3 turned = centerPos;
    turned.x += u * cos - v * sin;
    turned[second] += v * cos + u * sin;
    return turned;
}

std::string ToolMgr::GetTimeDesc(double seconds, bool containZero) {
    // Only an exact zero gives the dashes; 0.5 reads "00:00" whatever the flag.
    if (seconds == 0 && !containZero) return "--:--";
    // Negative times count as 0, and fractions are cut, so 75.9 reads "01:15". Minutes are not
    // carried into hours: 3600 reads "60:00".
    const double whole = seconds > 0 ? std::floor(seconds) : 0;
    return Format("{0:00}:{1:00}", std::floor(whole / 60), std::fmod(whole, 60));
}

Color ToolMgr::HexToColor(std::string_view hex) {
    Color color = palette::clear;
    if (!ParseValue(hex, color)) Log::Error("Hex {} To Color Failed! ", hex);
    return color;
}

void ToolMgr::SetSprite(Image& image, std::string_view spriteName, std::string_view atlasName, bool setNative) {
    // Assigned before the check, so a failed load also takes away the former picture. Unlike
    // Util::SetSprite for images, this keeps no table of its own.
    image.sprite = LocalAssetMgr::Load_UISprite(atlasName, spriteName);
    if (!image.sprite) return Log::Error("setsprite is null{}/{}", atlasName, spriteName);
    if (setNative) image.SetNativeSize();
}

float ToolMgr::GetAnimatorClipTime(const Animator& anim, std::string_view clipName) {
    return anim.ClipLength(clipName);
}

Tween ToolMgr::DoNumber(const Owner& owner, double start, double end, float duration,
                        std::function<void(double)> action, Ease easeType, bool ignoreTimeScale) {
    return Tween::Value(owner, start, end, duration, std::move(action)).SetEase(easeType).SetRealTime(ignoreTimeScale);
}

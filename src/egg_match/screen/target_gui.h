#pragma once

#include "egg_match/prelude.h"
#include "engine/render/sprite.h"

namespace egg_match {

class TargetCounter;

/// One slot of the goals panel: an icon with what is still missing. A met goal keeps its count and gains a tick at
/// the icon's corner, clear of the count; a goal that the level has lost trades its count for a cross.
class TargetGUI : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    void BindTargetGUI(TargetCounter& counter);
    void SetSprite(Sprite sprite) const;

    /// Where the shown slot with that icon, or else the first slot, appears in the world of the board.
    static Vec2 GetTargetGUIPosition(std::string_view spriteName);
    static Vec2 GetTargetGUIPosition(int color);
    /// The point of the board's world that lies behind a node of the interface.
    static Vec2 GetCameraSizePos(const Node& shown);

private:
    static Vec2 PositionOf(const std::function<bool(const TargetGUI&)>& wanted);

    Handle<Image> image;
    Handle<Label> text;
    Handle<Node> check, uncheck;
    TargetCounter* subTargetContainer = nullptr;
    int color = -1;
    int shownCount = 0;
    Tween bump;
};

}  // namespace egg_match

#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// Raises a puff of smoke wherever a piece of a line lands during its build-up clip.
class FloorUnlockAnimProxy : public Component {
public:
    /// Reads `items`, the path of the node whose children are the anchors.
    void Load(const Element& element) override { element.Read("items", itemsPath); }
    void OnCreate() override;
    bool OnAnimationEvent(std::string_view name, std::string_view value) override;

    /// Anchors count from 1.
    void PlayFX(int index) const;

private:
    std::string itemsPath;
    std::vector<Handle<Node>> itemList;
};

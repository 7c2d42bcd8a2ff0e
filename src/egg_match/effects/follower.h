#pragma once

#include "egg_match/prelude.h"
#include "engine/render/drawable.h"

namespace egg_match {

/// Shows a picture of the scene where a node of the play screen is, so that it can be sorted above lifted pieces.
class Follower : public Component {
public:
    void Load(const Element& element) override { element.Read("follows", path); }

    void OnLateFrame() override {
        const Node& leader = At(path);
        Get<Drawable>().SetEnabled(leader.ActiveInTree());
        node().SetPosition(leader.Position());
    }

private:
    std::string path;
};

}  // namespace egg_match

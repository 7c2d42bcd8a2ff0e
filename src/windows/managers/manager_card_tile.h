#pragma once

#include <vector>

#include "framework/prelude.h"

class ManagerCardInfo;

/// The upright face of a manager card, in the draw and in the collection: portrait, level, skill icons and pieces.
class ManagerCardTile {
public:
    ManagerCardTile() = default;
    explicit ManagerCardTile(const Node& face);

    void SetData(const ManagerCardInfo& card) const;

    Handle<Label> txtLv;
    Handle<Node> fillBG;

private:
    void RefreshPiece(const ManagerCardInfo& card) const;

    Handle<Image> imgIconBG, imgFill;
    Handle<Node> imgFull;
    Handle<Label> txtCount;
    std::vector<Handle<Image>> skillIcons;
};

#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// One slot of a row of numbered medals.
class RebornMedalView {
public:
    explicit RebornMedalView(const Node& go);

    /// A view for each child of `row`.
    static std::vector<RebornMedalView> BindRow(const Node& row);
    /// Shows the page of medals that `count` has reached: with five slots, 7 shows 6 and 7.
    static void ShowRow(std::vector<RebornMedalView>& row, int count);

    void SetData(int num);
    void ClearData();

private:
    Handle<Node> imgUnActive;
    Handle<Label> txtLv;
};

#pragma once

#include "farm/tasks/panels/farm_mini_game_ui_view.h"

/// Shows how to shear until the first cut, and how much of all the wool is off.
class FarmMiniGameSheepUIView : public FarmMiniGameUIView {
public:
    explicit FarmMiniGameSheepUIView(Node& panel);
    void RefreshCount() override;

private:
    Handle<Image> imgFill;
    Handle<Node> guideTr;
};

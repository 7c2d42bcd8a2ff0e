#pragma once

#include "farm/tasks/panels/farm_mini_game_ui_view.h"

/// Shows how to sweep until the first egg is caught, and draws a trail behind the finger.
class FarmMiniGameChickenUIView : public FarmMiniGameUIView {
public:
    explicit FarmMiniGameChickenUIView(Node& panel);
    void OnPreOpen(BaseMiniGameCtrl& running) override;
    void RefreshCount() override;
    void m_Update() override;

private:
    Handle<Node> guideTr, trail;
};

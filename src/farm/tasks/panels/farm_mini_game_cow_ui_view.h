#pragma once

#include "farm/tasks/panels/farm_mini_game_ui_view.h"

class MiniGameCowCtrl;

/// Shows how to pull until the first milk flows.
class FarmMiniGameCowUIView : public FarmMiniGameUIView {
public:
    explicit FarmMiniGameCowUIView(Node& panel);
    void OnPreOpen(BaseMiniGameCtrl& running) override;
    void m_Update() override;

private:
    Handle<MiniGameCowCtrl> cowCtrl;
    Handle<Node> imgGuide;
};

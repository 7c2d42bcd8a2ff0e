/*
 * Declares the window that owns the panels but only holds a handle to the game.
 */
#pragma once

#include <memory>

#include "engine/core/ordered_map.h"
#include "farm/tasks/panels/farm_mini_game_ui_view.h"
#include "framework/shared_enums.h"
#include "framework/ui/base_window_wrapper.h"

/// Stands over a running task game, with a panel for each animal.
class FarmMiniGameWindow : public BaseWindowWrapper<FarmMiniGameWindow> {
public:
    static void OpenWindow(BaseMiniGameCtrl& game);
    // Passes the frame on to the current panel alone, so the hidden ones do no work.
    void OnFrame() override;

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    FarmMiniGameUIView& CurrentPanel();
    void RefreshCount();
    void OnCloseClick();

    Handle<Button> btnClose;
    Handle<BaseMiniGameCtrl> miniGameCtrl;
    // Keyed by animal; the panels are held through their base class, whose virtual destructor lets
    // the map delete them.
    OrderedMap<AnimalType, std::unique_ptr<FarmMiniGameUIView>> uiDic;
};

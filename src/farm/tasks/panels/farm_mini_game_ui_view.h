#pragma once

#include "framework/prelude.h"

class BaseMiniGameCtrl;

/// The panel over one kind of task game; it shows the count.
class FarmMiniGameUIView {
public:
    explicit FarmMiniGameUIView(Node& panel);
    virtual ~FarmMiniGameUIView() = default;

    virtual void OnPreOpen(BaseMiniGameCtrl& running);
    virtual void RefreshCount();
    virtual void m_Update() {}

    Handle<Node> tr;

protected:
    Handle<BaseMiniGameCtrl> game;

private:
    Handle<Label> txtCount;
};

#pragma once

#include "framework/prelude.h"

class FarmDecorationView;

/// The offer that stands where a decoration will. It is pooled: a purchase may move it on within its own click.
class FarmDecorationLockUI : public Tracked {
public:
    explicit FarmDecorationLockUI(Node& panel);
    /// Null hides it.
    void SetView(FarmDecorationView* view);
    void Refresh();

private:
    static void SuccessAD(const FarmDecorationView& target);
    void OnUpgradeClick();
    void OnADClick();

    Handle<Node> tr, lockModel;
    Handle<Button> btnUpgrade, btnAD;
    Handle<Label> txtCost;
    FarmDecorationView* decorationView = nullptr;
};

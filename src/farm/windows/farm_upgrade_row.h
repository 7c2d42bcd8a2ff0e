#pragma once

#include "framework/prelude.h"

/// A line of the farm's lists: a picture, three texts and a button that costs diamonds.
class FarmUpgradeRow : public Tracked {
public:
    /// Stands on a new copy of the hidden template, beside it.
    explicit FarmUpgradeRow(const Node& rowTemplate);
    virtual ~FarmUpgradeRow() = default;

protected:
    virtual void OnUpgradeClick() = 0;
    void ShowState(bool affordable, bool isMax);

    Handle<Node> go;
    Handle<Image> imgIcon;
    Handle<Label> txtName, txtDesc, txtLv, txtCost;
    Handle<Button> btnUpgrade;

private:
    Handle<Node> imgLock, imgMax;
};

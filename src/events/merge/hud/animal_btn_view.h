#pragma once

#include "engine/scene/node.h"
#include "framework/prelude.h"

namespace MergeGame {

enum class AnimalBtnType { Normal = 0, AD = 1 };

/// A button that buys a chicken, for coins or for an advertisement.
class AnimalBtnView : public Tracked {
public:
    AnimalBtnView(Node& button, AnimalBtnType type);
    void Refresh();

    Handle<Node> go;

private:
    bool IsAD() const { return btnType == AnimalBtnType::AD; }
    void OnClick();

    AnimalBtnType btnType;
    Handle<Label> txtCost, txtLv;
    int canBuyID = 0;  // the chicken that is pictured
};

}  // namespace MergeGame

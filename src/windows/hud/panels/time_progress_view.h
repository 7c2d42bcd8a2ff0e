#pragma once

#include "economy/factories/fly_reward_type.h"
#include "framework/prelude.h"

/// The row that counts one running bonus down.
class TimeProgressView {
public:
    TimeProgressView(Node& row, FlyRewardType bonus);

    void Show(bool show);
    void Refresh();

    FlyRewardType type;
    bool isShow = false;

private:
    Handle<Node> go;
    Handle<Label> txtTime;
};

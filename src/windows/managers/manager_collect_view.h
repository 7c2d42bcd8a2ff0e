#pragma once

#include "engine/scene/component.h"
#include "windows/managers/manager_card_tile.h"

/// One card in the collection, owned or not; a tap opens its details.
class ManagerCollectView : public Component {
public:
    void OnCreate() override;
    void SetData(int cardID);
    void ClearData() { SetActive(false); }

private:
    void OnBtnClick();

    ManagerCardTile tile;
    Handle<Node> imgUnActive;
    ManagerCardInfo* cardInfo = nullptr;
};

#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// The mark of one factory in the portal window, ticked once that factory is finished.
class NewWorldPoint {
public:
    explicit NewWorldPoint(Node& mark) : go(mark), imgYes(mark.At("yes")) {}

    void SetData(bool finished) {
        imgYes->SetActive(finished);
        go->SetActive(true);
    }
    void ClearData() { go->SetActive(false); }

private:
    Handle<Node> go, imgYes;
};

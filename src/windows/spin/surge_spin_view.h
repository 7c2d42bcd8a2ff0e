/*
 * Holds a multiplier with its angle and label, so that the surge window can search by value and
 * turn to the match.
 */
#pragma once

#include "engine/ui/label.h"
#include "framework/prelude.h"

/// One multiplier on the surge wheel.
class SurgeSpinView {
public:
    explicit SurgeSpinView(Node& segment) : go(segment), txtMul(segment.Get<Label>("Text")) {}

    void SetData(float multiplier, float degrees) {
        mul = multiplier;
        angle = degrees;
        go->SetLocalEuler({0, 0, angle});
        txtMul->SetText(Text());
        go->SetActive(true);
    }
    void Clear() { go->SetActive(false); }
    // The window's own label takes this text too, so both read alike.
    std::string Text() const { return Format("x{0}", mul); }

    float mul = 0;
    float angle = 0;

private:
    Handle<Node> go;
    Handle<Label> txtMul;
};

/*
 * Wraps one reusable mask node: `SetData` places and shows it, `ChangeColor` fades it between its
 * first colour and the same colour at alpha 0, and `ClearData` hides it and marks it free.
 */
#include "framework/ui/mask_item_view.h"

#include "engine/ui/image.h"

// The later members are computed from the earlier ones, so their order of declaration matters.
MaskItemView::MaskItemView(Node& go)
    : ItemGO(go), imgMask(go.Get<Image>()), maskColor(imgMask->color), hideColor(maskColor.WithAlpha(0)) {}

void MaskItemView::SetData(Node& winTR) {
    ItemGO->layer = winTR.layer;
    ItemGO->name = "Mask";
    ItemGO->SetParent(*winTR.Parent());
    ItemGO->SetSiblingIndex(winTR.SiblingIndex());
    State = UIMaskState::Use;
    ItemGO->SetActive(true);
}

void MaskItemView::ChangeColor(bool show, float time) {
    fade.Kill();
    if (show) imgMask->color = hideColor;
    fade = Tween::Field(imgMask, imgMask->color, show ? maskColor : hideColor, time > 0 ? time : shortestFade);
}

void MaskItemView::ClearData() {
    fade.Kill();
    State = UIMaskState::None;
    ItemGO->SetActive(false);
}

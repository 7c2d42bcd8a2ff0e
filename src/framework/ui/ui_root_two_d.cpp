/*
 * Holds the canvases that windows are sorted onto. `Instance` copies the root when there is none
 * and relies on `OnCreate` having registered it by the time the copy is made.
 */
#include "framework/ui/ui_root_two_d.h"

#include "engine/scene/scene.h"

UIRootTwoD& UIRootTwoD::Instance() {
    if (!instance) Scene::Instantiate("Scene/UIRoot");
    return *instance;
}

void UIRootTwoD::OnCreate() {
    // A second root removes itself, so windows already sorted stay with the canvases of the first.
    if (instance) {
        Log::Error(" UIRoot2D Already Awaked !!! ");
        return node().Destroy();
    }
    instance = this;
    normalCanvas = At("NormalCanvas");
    modalCanvas = At("ModalCanvas");
    tipCanvas = At("TipCanvas");
    systemCanvas = At("SystemCanvas");
}

void UIRootTwoD::SortWindow(Node& winTransform, WindowType winType) const {
    switch (winType) {
        case WindowType::Normal: return winTransform.SetParent(*normalCanvas);
        case WindowType::Modal: return winTransform.SetParent(*modalCanvas);
        case WindowType::Tips: return winTransform.SetParent(*tipCanvas);
        case WindowType::System: return winTransform.SetParent(*systemCanvas);
    }
}

#pragma once

#include "framework/ui/window_info.h"

/// The root of the interface, with one canvas for each layer of windows.
class UIRootTwoD : public Component {
public:
    /// Where the scene has none, as in a unit test, it is copied from "Scene/UIRoot".
    static UIRootTwoD& Instance();
    void OnCreate() override;

    /// Puts a window under the canvas of its type, with its local pose.
    void SortWindow(Node& winTransform, WindowType winType) const;

    Handle<Node> normalCanvas, modalCanvas, tipCanvas, systemCanvas;

private:
    static inline Handle<UIRootTwoD> instance;
};

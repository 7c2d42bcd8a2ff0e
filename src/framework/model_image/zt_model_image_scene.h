#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace engine {
class Light;
}

namespace Zentra {

/// A small private stage on which one model is filmed for the interface.
class ZTModelImageScene : public Component {
public:
    void OnCreate() override;

    Handle<Node> targetContainer;
    Handle<Camera> cameraObj;
    Handle<Light> camearLightObj;
};

}  // namespace Zentra

#include "framework/model_image/zt_model_image_scene.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace Zentra {

void ZTModelImageScene::OnCreate() {
    targetContainer = At("Container");
    cameraObj = Get<Camera>("Camera");
    camearLightObj = Get<Light>("Camera");
    cameraObj->SetEnabled(false);  // it draws only on request, and never to the screen
}

}  // namespace Zentra

#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace engine {
class RenderTexture;
}

namespace Zentra {

class ZTModelImageScene;

/// Shows a 3D model in its node's rectangle, by filming a copy of it on a borrowed stage.
class ZTModelImage : public Component {
public:
    /// How the model is filmed. A template's attributes have these names.
    struct Settings {
        Vec3 TargetOffset{0};  // x and y
        Vec3 TargetRotation{0};
        Vec3 TargetScale{0};  // every template has to set it
        float CameraFOV = 35;
        float CameraDistance = -3.5f;
        Color BackgroundColor = palette::clear;
        bool RenderConstantly = false;  // for a model that moves; otherwise it is filmed once
        bool LimitFrameRate = false;
        float FrameRateLimit = 30;
        float RenderScale = 1;  // pixels of the picture per design unit
        bool EnableCameraLight = false;
        Color LightColor = palette::white;
        float LightIntensity = 1;
    };

    void Load(const Element& element) override;
    void OnEnable() override { UpdateDisplay(); }
    void OnDisable() override { GiveBack(); }
    void OnFrame() override;

    Handle<Node> ObjectTemplate() const { return objectTemplate; }
    /// Usually from `ObjectPool::GetZTModelImageTemplate`. It may be set while the window is still hidden.
    void SetObjectTemplate(Handle<Node> model);
    const Settings& GetSettings() const { return settings; }
    void SetSettings(const Settings& changed);

    /// The copy that is being filmed, while this is shown.
    Handle<Node> Target() const { return target; }

    /// Turns the model by the difference from the angles given last.
    void RotTarget(Vec3 euler);
    void ResetRot();

private:
    static constexpr int fallbackTextureSize = 256;

    void Rebuild();
    void GiveBack();
    void UpdateDisplay();
    void UpdateTexture();
    void PlaceTarget();
    void SetUpCamera();
    void SetUpLight();
    void Render();

    Settings settings;
    Handle<Node> objectTemplate;
    Handle<Node> target;
    Handle<ZTModelImageScene> scene;
    std::shared_ptr<RenderTexture> renderTexture;
    bool textureSized = false;
    float timeSinceRender = 0;
    Vec3 lastEuler{0};
};

}  // namespace Zentra

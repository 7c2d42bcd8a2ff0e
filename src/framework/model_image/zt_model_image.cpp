/*
 * Films a model into a texture and shows that texture in the node's RawImage. UpdateDisplay
 * borrows a stage and a model copy from ZTModelImageMgr, sizes the texture, sets up the stage and
 * asks for a picture; GiveBack returns both loans when the component is disabled. A new template,
 * new settings and enabling all lead to UpdateDisplay, which does nothing while the component is
 * not running, so a template set early takes effect on enabling.
 */
#include "framework/model_image/zt_model_image.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"
#include "framework/model_image/zt_model_image_mgr.h"
#include "framework/model_image/zt_model_image_scene.h"

namespace Zentra {
namespace {

constexpr float nearPlane = 0.1f;
// Less than the 100 units between stages, so that a camera does not reach the model on the next
// one.
constexpr float farPlane = 50;
constexpr float lightRange = 200;

}  // namespace

void ZTModelImage::Load(const Element& element) {
    element.Read("TargetOffset", settings.TargetOffset);
    element.Read("TargetRotation", settings.TargetRotation);
    element.Read("TargetScale", settings.TargetScale);
    element.Read("CameraFOV", settings.CameraFOV);
    element.Read("CameraDistance", settings.CameraDistance);
    element.Read("BackgroundColor", settings.BackgroundColor);
    element.Read("RenderConstantly", settings.RenderConstantly);
    element.Read("LimitFrameRate", settings.LimitFrameRate);
    element.Read("FrameRateLimit", settings.FrameRateLimit);
    element.Read("RenderScale", settings.RenderScale);
    element.Read("EnableCameraLight", settings.EnableCameraLight);
    element.Read("LightColor", settings.LightColor);
    element.Read("LightIntensity", settings.LightIntensity);
}

void ZTModelImage::OnFrame() {
    timeSinceRender += Clock::RealDelta();
    // With a limit of 30, 0.02 s gives 0.6 and is too early, while 0.04 s gives 1.2 and is due. A
    // limit of 0 is never due.
    const bool due = !settings.LimitFrameRate || timeSinceRender * settings.FrameRateLimit >= 1;
    if (settings.RenderConstantly && due) Render();
}

void ZTModelImage::SetObjectTemplate(Handle<Node> model) {
    objectTemplate = std::move(model);
    Rebuild();
}

void ZTModelImage::SetSettings(const Settings& changed) {
    // Compared before the old settings are overwritten. Only a new RenderScale needs another
    // texture; other changes keep the borrowed stage and copy and set them up again.
    const bool resized = changed.RenderScale != settings.RenderScale;
    settings = changed;
    if (resized) return Rebuild();
    UpdateDisplay();
}

void ZTModelImage::RotTarget(Vec3 euler) {
    if (!scene) return;
    Node& container = *scene->targetContainer;
    // Angles of 30 and then 50 about one axis turn the container by 30 and then by 20 more.
    container.SetLocalRotation(container.LocalRotation() * Quat::Euler(euler - lastEuler));
    lastEuler = euler;
    Render();
}

void ZTModelImage::ResetRot() {
    lastEuler = Vec3(0);
    if (!scene) return;
    scene->targetContainer->SetLocalEuler(settings.TargetRotation);
    Render();
}

// The old copy has to go back first, because UpdateDisplay keeps a target it already holds and
// would go on showing the previous model. Clearing textureSized makes it measure the rectangle
// again.
void ZTModelImage::Rebuild() {
    textureSized = false;
    GiveBack();
    UpdateDisplay();
}

void ZTModelImage::GiveBack() {
    if (target) ZTModelImageMgr::Instance().RecycleGo(*target);
    if (scene) ZTModelImageMgr::Instance().RecycleScene(*scene);
    // Cleared so that a second call does not return the same loan twice, and so that UpdateDisplay
    // borrows anew.
    target = nullptr;
    scene = nullptr;
}

void ZTModelImage::UpdateDisplay() {
    // A hidden one would never give back what it borrowed.
    if (!Running()) return;
    RawImage& image = node().GetOrAdd<RawImage>();
    // Taken away first, so that no old picture stays when one of the checks below returns.
    image.texture = nullptr;
    if (!objectTemplate) return Log::Warning("[ZTModelImage] No prefab set.");

    ZTModelImageMgr& manager = ZTModelImageMgr::Instance();
    if (!scene) scene = manager.GetScene();
    if (!scene) return;
    if (!target) target = manager.GetGo(*objectTemplate);

    UpdateTexture();
    image.texture = renderTexture;
    PlaceTarget();
    SetUpCamera();
    SetUpLight();
    Render();
}

void ZTModelImage::UpdateTexture() {
    if (std::exchange(textureSized, true)) return;
    // A node of 200.7 by 100 with a RenderScale of 1.5 gives 300 by 150 pixels. If either side
    // comes out as 0, both take the fallback size.
    glm::ivec2 size(glm::abs(glm::floor(node().Size())) * settings.RenderScale);
    if (size.x <= 0 || size.y <= 0) size = glm::ivec2(fallbackTextureSize);
    if (renderTexture && renderTexture->Width() == size.x && renderTexture->Height() == size.y) return;
    renderTexture = std::make_shared<RenderTexture>(size.x, size.y);
}

void ZTModelImage::PlaceTarget() {
    Node& container = *scene->targetContainer;
    container.SetLocalPosition({settings.TargetOffset.x, settings.TargetOffset.y, 0});
    container.SetLocalEuler(settings.TargetRotation);
    container.SetLocalScale(settings.TargetScale);

    target->SetParent(container);
    // A pooled copy still has the transform of its last use, so the template's own is restored
    // under the container.
    target->SetLocalPosition(objectTemplate->LocalPosition());
    target->SetLocalRotation(objectTemplate->LocalRotation());
    target->SetLocalScale(objectTemplate->LocalScale());
    target->SetLayerOfTree(container.layer);
    // Needed because recycled copies were switched off when they came back.
    target->SetActive(true);
}

// Sets every property it relies on, since the stage may last have served an image with other
// settings.
void ZTModelImage::SetUpCamera() {
    Camera& camera = *scene->cameraObj;
    camera.node().SetLocalPosition({0, 0, settings.CameraDistance});
    camera.target = renderTexture;
    camera.clearColor = settings.BackgroundColor;
    camera.nearPlane = nearPlane;
    camera.farPlane = farPlane;
    camera.fieldOfView = settings.CameraFOV;
    camera.layerMask = Layers::Mask(ZTModelImageMgr::layerName);
}

void ZTModelImage::SetUpLight() {
    Light& light = *scene->camearLightObj;
    light.SetEnabled(settings.EnableCameraLight);
    light.type = Light::Type::Point;
    light.intensity = settings.LightIntensity;
    light.range = lightRange;
    light.color = settings.LightColor;
}

void ZTModelImage::Render() {
    // Pictures asked for outside OnFrame restart the interval too.
    timeSinceRender = 0;
    if (scene) scene->cameraObj->RequestRender();
}

}  // namespace Zentra

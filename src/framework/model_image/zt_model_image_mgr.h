#pragma once

#include <unordered_map>

#include "framework/core/scene_singleton.h"

namespace Zentra {

class ZTModelImageScene;

/// Lends stages and model copies to the `ZTModelImage`s that are on screen.
class ZTModelImageMgr : public SceneSingleton<ZTModelImageMgr> {
public:
    static constexpr std::string_view layerName = "ZTModelImage";

    void Load(const Element& element) override;

    /// Nothing without a `sceneTemplate`.
    Handle<ZTModelImageScene> GetScene();
    void RecycleScene(ZTModelImageScene& scene);
    void RecycleAllInUseScene();

    /// Copies are pooled by the template's name.
    Node& GetGo(const Node& modelTemplate);
    void RecycleGo(Node& go);

    std::string sceneTemplate = "Prefab/ui/ZTModelImageScene";

private:
    static constexpr float sceneSpacing = 100;  // far enough for each camera to see only its own model

    std::unordered_map<std::string, std::vector<Handle<Node>>> goPool;
    std::vector<Handle<ZTModelImageScene>> freeScenes;
    std::vector<Handle<ZTModelImageScene>> inUseScenes;
};

}  // namespace Zentra

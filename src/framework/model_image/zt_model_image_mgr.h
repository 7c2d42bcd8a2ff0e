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

    /// Destroys the copies that stayed idle since the last call. Runs every `ObjectPool::sparePeriod` by itself.
    void LetGoOfSpares();
    void OnFrame() override;

    std::string sceneTemplate = "Prefab/ui/ZTModelImageScene";

private:
    static constexpr float sceneSpacing = 100;  // far enough for each camera to see only its own model

    struct IdleCopies {
        std::vector<Handle<Node>> copies;
        std::size_t fewest = 0;  // of them since the last letting go: that many were not needed
    };

    std::unordered_map<std::string, IdleCopies> goPool;
    double sparesSince = 0;
    std::vector<Handle<ZTModelImageScene>> freeScenes;
    std::vector<Handle<ZTModelImageScene>> inUseScenes;
};

}  // namespace Zentra

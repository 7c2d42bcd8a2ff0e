/*
 * Pools the stages and model copies that model images borrow. GetScene and GetGo reuse an idle one
 * or make a new one, and the Recycle methods switch it off and file it for the next borrower.
 * OnFrame regularly destroys model copies that were not needed; stages are kept.
 */
#include "framework/model_image/zt_model_image_mgr.h"

#include "framework/model_image/zt_model_image_scene.h"
#include "framework/pool/object_pool.h"

namespace Zentra {
namespace {

template <class T>
Handle<T> TakeFirst(std::vector<Handle<T>>& list) {
    if (list.empty()) return {};
    Handle<T> first = list.front();
    list.erase(list.begin());
    return first;
}

}  // namespace

void ZTModelImageMgr::Load(const Element& element) {
    element.Read("sceneTemplate", sceneTemplate);
}

Handle<ZTModelImageScene> ZTModelImageMgr::GetScene() {
    if (sceneTemplate.empty()) return {};
    Handle<ZTModelImageScene> scene = TakeFirst(freeScenes);
    if (!scene) {
        const Handle<Node> made = Scene::Instantiate(sceneTemplate, node());
        if (!made) return {};
        made->SetLayerOfTree(Layers::Index(layerName));
        scene = made->GetOrAdd<ZTModelImageScene>();
    }
    inUseScenes.push_back(scene);
    // Every stage in use is placed again by its position in the list, at z 0, 100, 200 and so on,
    // so gaps left by returned stages close up.
    float z = 0;
    for (const auto& used : inUseScenes) {
        used->node().SetLocalPosition({0, -sceneSpacing, z});
        z += sceneSpacing;
    }
    scene->SetActive(true);
    return scene;
}

void ZTModelImageMgr::RecycleScene(ZTModelImageScene& scene) {
    // A stage that is not on loan is ignored, so it cannot enter the free list twice.
    if (std::erase(inUseScenes, &scene) == 0) return;
    scene.SetActive(false);
    freeScenes.emplace_back(scene);
}

void ZTModelImageMgr::RecycleAllInUseScene() {
    // Walks over a copy, because RecycleScene erases from the list itself.
    for (const auto& scene : std::vector(inUseScenes)) RecycleScene(*scene);
}

Node& ZTModelImageMgr::GetGo(const Node& modelTemplate) {
    IdleCopies& idle = goPool[modelTemplate.name];
    const Handle<Node> pooled = TakeFirst(idle.copies);
    idle.fewest = std::min(idle.fewest, idle.copies.size());
    if (pooled) return *pooled;
    Node& copy = Scene::Clone(modelTemplate, node());
    // RecycleGo files a copy by its own name, so it has to match the template's.
    copy.name = modelTemplate.name;
    return copy;
}

void ZTModelImageMgr::RecycleGo(Node& go) {
    go.SetActive(false);
    go.SetParent(node());
    goPool[go.name].copies.emplace_back(go);
}

void ZTModelImageMgr::LetGoOfSpares() {
    sparesSince = Clock::RealTime();
    for (auto& [name, idle] : goPool) {
        // With 3 idle copies, one borrowed and returned makes fewest 2: two are destroyed and one
        // stays. If that one is not borrowed in the next period, it goes too.
        for (std::size_t spare = std::exchange(idle.fewest, 0); spare > 0 && !idle.copies.empty(); --spare) {
            if (const Handle<Node> go = idle.copies.back()) go->Destroy();
            idle.copies.pop_back();
        }
        idle.fewest = idle.copies.size();
    }
    std::erase_if(goPool, [](const auto& entry) { return entry.second.copies.empty(); });
}

void ZTModelImageMgr::OnFrame() {
    if (Clock::RealTime() - sparesSince >= ObjectPool::sparePeriod) LetGoOfSpares();
}

}  // namespace Zentra

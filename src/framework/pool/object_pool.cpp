/*
 * Reuses scene nodes instead of creating and destroying them, and keeps the model templates that
 * model images copy from. GetGO takes an idle node from poolDic or instantiates one, and Recycle
 * puts it back under the node's name, so a pooled node must not be renamed. Init creates the
 * parent for idle nodes and hooks a periodic LetGoOfSpares to the end of the frame phases. That
 * call destroys nodes that stayed idle for the whole period and templates that are neither asked
 * for nor shown.
 */
#include "framework/pool/object_pool.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/model_image/zt_model_image.h"
#include "framework/pool/local_asset_mgr.h"
#include "framework/time/time_delay_ctrl.h"

namespace {

/// Keeps the local scale, so that a reused copy is as large as a new one under any parent.
void MoveUnder(Node& node, Node& parent) {
    // Saved beforehand because changing the parent with Keep::World may alter the local scale.
    const Vec3 scale = node.LocalScale();
    node.SetParent(parent, node.Parent() == &parent ? Keep::Local : Keep::World);
    node.SetLocalScale(scale);
}

bool IsBeingDestroyed(const Node& node) {
    // A doomed ancestor counts too, since it takes the node with it.
    return node.IsDoomed() || (node.Parent() && IsBeingDestroyed(*node.Parent()));
}

void HideKeeper(const Node& model, std::string_view keeperName) {
    // Looks only under the first child; a model without children ends in the warning.
    const Handle<Node> keeper = model.ChildCount() > 0 ? model.Child(0).Find(keeperName) : nullptr;
    if (!keeper) return Log::Warning("{} has no \"{}\" under its first child", model.name, keeperName);
    keeper->SetActive(false);
}

}  // namespace

void ObjectPool::Init() {
    // Makes repeated calls harmless: the parent is created and the phase callback registered just
    // once. PoolTrans relies on this and calls Init each time.
    if (poolTrans) return;
    poolTrans = Scene::Create("Pool");
    Scene::OnPhase(Phase::End, [] {
        ObjectPool& pool = Instance();
        if (Clock::RealTime() - pool.sparesSince >= sparePeriod) pool.LetGoOfSpares();
    });
}

void ObjectPool::Clear() {
    allPoolDic.clear();
    poolDic.clear();
    GODic.clear();
}

Node& ObjectPool::PoolTrans() {
    Instance().Init();
    return *Instance().poolTrans;
}

Handle<Node> ObjectPool::GetGO(std::string_view path, std::string_view name, Node& parent, bool reset) {
    ObjectPool& pool = Instance();
    // Path "Particle" and name "Smoke" give "Particle/Smoke(Clone)". The new node gets this key as
    // its name, which is how Recycle finds the same list again.
    const std::string key = fmt::format("{}/{}(Clone)", path, name);
    Handle<Node> go = pool.TakeIdle(key);
    if (go) {
        MoveUnder(*go, parent);
    } else {
        const Element*& source = pool.GODic[key];
        // A failed load leaves null in GODic, so the next request tries again.
        if (!source) source = LocalAssetMgr::Load_Prefab(path.empty() ? name : fmt::format("{}/{}", path, name));
        if (!source) return {};
        go = Scene::Instantiate(*source, parent);
        go->name = key;
    }
    if (reset) {
        go->SetLocalPosition(Vec3(0));
        go->SetLocalEuler(Vec3(0));
    }
    go->SetActive(true);
    return go;
}

Node& ObjectPool::Recycle(Node& go, bool resetParent) {
    auto& idle = Instance().poolDic[go.name].copies;
    // Without this check a node recycled twice would be listed twice and could be handed to two
    // users.
    if (std::find(idle.begin(), idle.end(), &go) != idle.end()) return go;
    idle.emplace_back(go);
    go.SetActive(false);
    // A node left under its old parent may be destroyed with it; TakeIdle passes over such nodes.
    if (resetParent) MoveUnder(go, PoolTrans());
    return go;
}

Handle<Node> ObjectPool::PlayFx(std::string_view fxName, float time, Vec3 position, Vec3 scale) {
    // No reset is needed, as position and scale are set right after.
    Handle<Node> fx = GetGO("Particle", fxName, PoolTrans(), false);
    if (!fx) return {};
    fx->SetPosition(position);
    fx->SetLocalScale(scale);
    TimeDelayCtrl::AddDelay(time, fx, [fx] { Recycle(*fx); });
    return fx;
}

const Element* ObjectPool::GetObj(std::string_view path, std::string_view name) {
    auto& loaded = Instance().allPoolDic[fmt::format("{}(Clone)", name)];
    if (!loaded.empty()) {
        const Element* asset = loaded.front();
        loaded.erase(loaded.begin());
        return asset;
    }
    const Element* asset = LocalAssetMgr::Load_Asset(path, name);
    if (asset) loaded.push_back(asset);
    return asset;
}

const Element& ObjectPool::RecycleObj(const Element& asset) {
    Instance().allPoolDic[asset.Text("name")].push_back(&asset);
    return asset;
}

Handle<Node> ObjectPool::GetZTModelImageTemplate(std::string_view path, std::string_view name) {
    ModelTemplate& entry = Instance().ZTModelImagePoolDic[fmt::format("{}_{}", path, name)];
    // Protects the template from the next LetGoOfSpares, even if no image shows it yet.
    entry.asked = true;
    Handle<Node>& model = entry.model;
    // A template that is still alive is shared by all who ask; an empty entry, as after a failed
    // load, is filled now.
    if (model) return model;
    const Element* source = GetObj(fmt::format("Prefab/{}", path), name);
    if (!source) return {};

    model = Scene::Instantiate(*source, PoolTrans());
    model->name = fmt::format("{}(Clone)", name);
    // Done on the template, so copies made from it later have the keeper hidden as well.
    if (Contains(name, "Cow")) HideKeeper(*model, "char");
    if (Contains(name, "Sheep")) HideKeeper(*model, "charSheep");
    model->SetActive(false);
    return model;
}

void ObjectPool::LetGoOfSpares() {
    sparesSince = Clock::RealTime();
    for (auto& [key, idle] : poolDic) {
        // Dead nodes are dropped first, which can leave fewer copies than fewest says; hence the
        // minimum below.
        std::erase_if(idle.copies, [](const Handle<Node>& go) { return !go || IsBeingDestroyed(*go); });
        // The newest go first, so that the oldest keep being the ones taken. A copy that was shown again without
        // being taken is no longer idle.
        for (std::size_t spare = std::min(idle.fewest, idle.copies.size()); spare > 0; --spare) {
            const Handle<Node> go = idle.copies.back();
            idle.copies.pop_back();
            if (!go->ActiveSelf()) go->Destroy();
        }
        // Starts the next period's low mark. If 5 are idle and at most 2 are out at once, fewest
        // falls to 3; with all back, the next call removes 3 and keeps 2.
        idle.fewest = idle.copies.size();
    }
    std::erase_if(poolDic, [](const auto& entry) { return entry.second.copies.empty(); });

    // Templates still held by an image must survive, because ZTModelImage clones them and reads
    // their transform whenever it sets up its display.
    std::vector<Node*> shown;
    for (const auto& image : Scene::Root().FindAllBelow<Zentra::ZTModelImage>()) {
        if (const Handle<Node> model = image->ObjectTemplate()) shown.push_back(model.Ptr());
    }
    for (auto entry = ZTModelImagePoolDic.begin(); entry != ZTModelImagePoolDic.end();) {
        ModelTemplate& kept = entry->second;
        // The exchange stands first so that the flag is cleared even for a shown template. One
        // request therefore protects a template for a single pass; after that it has to be shown
        // or asked for again.
        if (std::exchange(kept.asked, false) || std::ranges::find(shown, kept.model.Ptr()) != shown.end()) {
            ++entry;
            continue;
        }
        if (kept.model) kept.model->Destroy();
        entry = ZTModelImagePoolDic.erase(entry);
    }
}

Handle<Node> ObjectPool::TakeIdle(const std::string& key) {
    IdleList& idle = poolDic[key];
    // Copies that were left under their last parent are destroyed with it.
    Handle<Node> taken;
    while (!taken && !idle.copies.empty()) {
        Handle<Node> go = std::move(idle.copies.front());
        idle.copies.erase(idle.copies.begin());
        if (go && !IsBeingDestroyed(*go)) taken = std::move(go);
    }
    // Records the lowest number left idle since the last clearing; LetGoOfSpares treats that many
    // as not needed.
    idle.fewest = std::min(idle.fewest, idle.copies.size());
    return taken;
}

/*
 * Builds named pools of inactive nodes from a settings template and lends them out. A node's own
 * active flag is the only record of whether it is in use, so hiding a node returns it to its pool.
 * Init has to run before the lookups can find anything.
 */
#include "egg_match/turn/object_pooler.h"

#include "egg_match/items/item.h"
#include "egg_match/matching/item_combine_behaviour.h"
#include "engine/assets/templates.h"

namespace egg_match {

void ObjectPooler::Init() {
    const Element* settings = Templates::Find("Scriptable/PoolSettings");
    if (!settings) return Log::Error("Scriptable/PoolSettings is missing");
    // A second call leaves the existing pools alone instead of doubling them.
    if (!itemsToPool.empty()) return;
    for (const Element& entry : settings->children) {
        ObjectPoolItem& pool = itemsToPool.emplace_back();
        pool.poolName = entry.Text("name");
        pool.objectToPool = entry.Text("object");
        entry.Read("shouldExpand", pool.shouldExpand);
        // A missing amount makes one object, and zero or less makes none, leaving the pool to grow
        // on request if it may.
        for (int count = entry.Get("amount", 1); count > 0; --count) CreatePooledObject(pool);
    }
}

Node* ObjectPooler::GetPooledObject(std::string_view tag, bool active, bool canBeActive) {
    const auto pool = std::ranges::find(itemsToPool, tag, &ObjectPoolItem::poolName);
    if (pool == itemsToPool.end()) return nullptr;
    // Nodes can be destroyed while the pool still lists them, and the search below dereferences
    // each handle, so dead ones go first.
    std::erase_if(pool->pooledObjects, [](const Handle<Node>& object) { return !object; });
    const auto idle = std::ranges::find_if(
        pool->pooledObjects, [=](const Handle<Node>& object) { return canBeActive || !object->ActiveSelf(); });
    Node* object = idle != pool->pooledObjects.end() ? idle->Ptr()
                   : pool->shouldExpand              ? CreatePooledObject(*pool)
                                                     : nullptr;
    // An object returned without being shown still counts as idle, so the next request may get the
    // same one until the caller activates it.
    if (object && active) object->SetActive(true);
    return object;
}

Node* ObjectPooler::CreatePooledObject(ObjectPoolItem& pool) {
    const Handle<Node> object = Scene::Instantiate(pool.objectToPool, At("Pool"));
    if (!object) return nullptr;
    // New objects start hidden, which marks them as idle.
    object->SetActive(false);
    pool.pooledObjects.push_back(object);
    return object.Ptr();
}

const Item* ObjectPooler::FindKind(std::string_view tag) const {
    const auto pool = std::ranges::find(itemsToPool, tag, &ObjectPoolItem::poolName);
    return pool == itemsToPool.end() || pool->pooledObjects.empty() ? nullptr
                                                                    : pool->pooledObjects.front()->Peek<Item>();
}

std::vector<const ItemCombineBehaviour*> ObjectPooler::GetCombineBehaviours() const {
    std::vector<const ItemCombineBehaviour*> behaviours;
    for (const ObjectPoolItem& pool : itemsToPool) {
        // Pools whose objects carry no Item, or whose Item has no combine behaviour, add nothing
        // to the list.
        const Item* kind = FindKind(pool.poolName);
        if (const auto* behaviour = kind ? kind->node().Peek<ItemCombineBehaviour>() : nullptr)
            behaviours.push_back(behaviour);
    }
    return behaviours;
}

}  // namespace egg_match

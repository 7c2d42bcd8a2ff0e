#pragma once

#include <string>
#include <vector>

#include "egg_match/prelude.h"

namespace egg_match {

class Item;
class ItemCombineBehaviour;

/// Keeps the pieces and the most frequent effects for reuse.
class ObjectPooler : public Component {
public:
    static inline Handle<ObjectPooler> Instance;

    void OnCreate() override { Instance = *this; }

    /// Reads the pool's settings and makes the first objects.
    void Init();
    /// An idle object of that name, shown, or a new one if that pool may grow; else none.
    /// With `canBeActive` one that is in use will do; without `active` it is not shown.
    Node* GetPooledObject(std::string_view tag, bool active = true, bool canBeActive = false);
    template <class T>
    T* GetPooled(std::string_view tag) {
        Node* object = GetPooledObject(tag);
        return object ? &object->Get<T>() : nullptr;
    }
    void PutBack(Node& object) { object.SetActive(false); }

    /// Any piece of that name, to read what its template says.
    const Item* FindKind(std::string_view tag) const;
    std::vector<const ItemCombineBehaviour*> GetCombineBehaviours() const;

private:
    struct ObjectPoolItem {
        std::string poolName;
        std::string objectToPool;  // a template
        bool shouldExpand = true;
        std::vector<Handle<Node>> pooledObjects;
    };

    Node* CreatePooledObject(ObjectPoolItem& pool);

    std::vector<ObjectPoolItem> itemsToPool;
};

}  // namespace egg_match

#pragma once

#include <vector>

namespace engine {

/// The components of one kind that are enabled on active nodes, in the order they became so.
template <class T>
class ActiveList {
public:
    static void Add(T* component) { Items().push_back(component); }
    static void Remove(T* component) { std::erase(Items(), component); }
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items() {
        // Never destroyed, because components may leave it while the scene is torn down at exit.
        static auto* items = new std::vector<T*>;
        return *items;
    }
};

}  // namespace engine

#pragma once

#include <functional>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

/// A list of listeners, each of which ends with its owner. `Emit` walks a copy, so listeners may add and remove.
template <class... Args>
class Signal {
public:
    /// Returns a number for `Remove`.
    int Add(Owner owner, std::function<void(Args...)> action) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner.Alive(); });
        listeners.push_back({++lastId, std::move(owner), std::move(action)});
        return lastId;
    }
    template <class T, class Base>
    int Add(T* object, void (Base::*method)(Args...)) {
        return Add(object, [object, method](Args... args) { (object->*method)(args...); });
    }

    void Remove(int id) {
        std::erase_if(listeners, [id](const Listener& listener) { return listener.id == id; });
    }
    void RemoveAll(const Owner& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == owner; });
    }
    void Clear() { listeners.clear(); }
    bool Empty() const { return listeners.empty(); }

    void Emit(Args... args) const {
        for (const Listener& listener : std::vector<Listener>(listeners)) {
            if (listener.owner.Alive()) listener.action(args...);
        }
    }

private:
    struct Listener {
        int id = 0;
        Owner owner;
        std::function<void(Args...)> action;
    };

    std::vector<Listener> listeners;
    int lastId = 0;
};

}  // namespace engine

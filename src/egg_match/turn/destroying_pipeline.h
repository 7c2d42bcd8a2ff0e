#pragma once

#include <deque>
#include <functional>

#include "egg_match/items/item.h"

namespace egg_match {

/// Waits that may be put before and after a bunch, and before and after each of its pieces.
struct Delays {
    std::function<Routine()> before, beforeevery, afterevery, after;
};

/// Destroys pieces in bunches, in the order in which they were handed in.
class DestroyingPipeline : public Component {
public:
    static inline Handle<DestroyingPipeline> Instance;

    void OnCreate() override { Instance = *this; }
    void OnStart() override { StartRoutine(Run()); }

    void DestroyItems(std::vector<ItemRef> items, Delays delays, std::function<void()> callback);

private:
    struct DestroyBunch {
        std::vector<ItemRef> items;
        Delays delays;
        std::function<void()> callback;
    };

    Routine Run();

    std::deque<DestroyBunch> pipeline;
};

}  // namespace egg_match

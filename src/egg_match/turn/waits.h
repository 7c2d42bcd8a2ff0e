#pragma once

#include <memory>

#include "egg_match/turn/destroying_pipeline.h"

// What the turn and the pieces wait for. Each looks at the pieces that are on the board when it begins.
namespace egg_match {

/// Waits until its owner says stop. Copies share the flag, so a callback may keep one for longer than the wait lasts.
class WaitForSecCustom {
public:
    void Stop() const { *stopWait = true; }
    bool keepWaiting() const { return !*stopWait; }

private:
    std::shared_ptr<bool> stopWait = std::make_shared<bool>(false);
};

/// Hands pieces to the destroy pipeline and waits until it has been through them.
Routine WaitWhileDestroyPipeline(std::vector<ItemRef> items);
Routine WaitWhileDestroyPipeline(std::vector<ItemRef> items, Delays delays);
/// A piece that is still marked after a second, with no effect of its own running, is destroyed again.
Routine WaitWhileDestroying();
Routine WaitWhileFall();
/// Waits for the flights to the target display.
Routine WaitWhileCollect();
/// Waits until none of the objects exists any more.
Routine WaitForListNull(std::vector<Handle<Node>> objects);

}  // namespace egg_match

/*
 * Works through a queue of bunches one at a time, so that a bunch starts only when the waits and
 * the callback of the one before it are over.
 */
#include "egg_match/turn/destroying_pipeline.h"

#include "egg_match/targets/target.h"
#include "egg_match/turn/level_manager.h"

namespace egg_match {

void DestroyingPipeline::DestroyItems(std::vector<ItemRef> items, Delays delays, std::function<void()> callback) {
    pipeline.push_back({std::move(items), std::move(delays), std::move(callback)});
}

Routine DestroyingPipeline::Run() {
    while (true) {
        // Gives up control on each round; with an empty queue the loop would otherwise never let
        // the game go on.
        co_await FixedStep();
        while (!pipeline.empty()) {
            // Taken out of the queue first, because DestroyItems may add bunches during the waits
            // below.
            const DestroyBunch bunch = std::move(pipeline.front());
            pipeline.pop_front();

            std::vector<Item*> present;
            for (const ItemRef& item : bunch.items) {
                if (item) present.push_back(item.Get());
            }
            // The target sees the squares while the pieces still stand on them.
            if (!present.empty()) LevelManager::Instance->levelData.targetObject->CheckSquares(SquaresOf(present));

            const Delays& delays = bunch.delays;
            if (delays.before) co_await delays.before();
            for (const ItemRef& item : bunch.items) {
                if (delays.beforeevery) co_await delays.beforeevery();
                // Asked again here, since a piece may have vanished during a wait.
                if (item) item->DestroyItem(true, true);
                if (delays.afterevery) co_await delays.afterevery();
            }
            if (delays.after) co_await delays.after();
            if (bunch.callback) bunch.callback();
        }
    }
}

}  // namespace egg_match

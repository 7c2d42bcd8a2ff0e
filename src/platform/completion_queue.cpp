/*
 * Empties the queue before running it, so answers posted meanwhile wait for the next call.
 */
#include "platform/completion_queue.h"

#include <utility>

#include "engine/core/log.h"

namespace platform {

void CompletionQueue::Deliver() {
    for (const auto& completion : std::exchange(waiting, {})) engine::Guarded(completion);
}

}  // namespace platform

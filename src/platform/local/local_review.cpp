/*
 * Counts and logs each rating request while the service works, and otherwise ignores it.
 */
#include "platform/local/local_review.h"

#include "engine/core/log.h"

namespace platform {

void LocalReview::RequestReview() {
    if (!IsWorking()) return;
    ++requests;
    engine::Log::Info("Review: the store's rating prompt was requested");
}

}  // namespace platform

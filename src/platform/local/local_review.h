#pragma once

#include "platform/local/local_service.h"
#include "platform/review_service.h"

namespace platform {

/// Logs the rating prompts that a store would show.
class LocalReview : public ReviewService, public LocalService {
public:
    void RequestReview() override;

    int requests = 0;
};

}  // namespace platform

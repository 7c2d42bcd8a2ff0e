#pragma once

namespace platform {

/// The store's own prompt for a rating; the game never learns its outcome.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    virtual void RequestReview() = 0;
};

}  // namespace platform

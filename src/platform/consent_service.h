#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// What the consent service needs to decide whether the player must be asked.
struct ConsentRequest {
    bool underAgeOfConsent = false;
    bool debugRegulatedRegion = false;  // treat the test devices as if they stood where consent is required
    std::vector<std::string> testDevices;
};

/// Asks the player, where the law requires it, whether advertisements may be personalised.
class ConsentService {
public:
    using Error = std::optional<std::string>;
    using Completion = std::function<void(const Error&)>;

    virtual ~ConsentService() = default;

    /// Obtained means that the player has answered, whichever way.
    virtual ConsentStatus Status() const = 0;
    /// The player agreed, or did not have to be asked.
    virtual bool HasConsent() const = 0;

    virtual void Reset() = 0;
    virtual void Update(const ConsentRequest& request, Completion done) = 0;
    virtual void ShowFormIfRequired(Completion dismissed) = 0;
};

}  // namespace platform

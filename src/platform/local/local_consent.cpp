/*
 * Keeps the player's answer in the preferences and everything else in memory. Update decides
 * whether an answer is required, ShowFormIfRequired then opens the form, and Answer stores the
 * choice and releases the callback held since the form opened.
 */
#include "platform/local/local_consent.h"

#include <utility>

#include "platform/completion_queue.h"
#include "platform/preference_store.h"

namespace platform {
namespace {

constexpr const char* answerKey = "AdConsentAnswer";  // 1 agreed, 0 refused
constexpr const char* unavailable = "The consent service cannot be reached";

}  // namespace

ConsentStatus LocalConsent::Status() const {
    // A stored answer outranks whatever Update found. A refusal stores 0, so the status is
    // Obtained while HasConsent is false.
    return prefs.HasKey(answerKey) ? ConsentStatus::Obtained : unanswered;
}

bool LocalConsent::HasConsent() const {
    return Status() == ConsentStatus::NotRequired || prefs.GetInt(answerKey) == 1;
}

void LocalConsent::Reset() {
    prefs.DeleteKey(answerKey);
    // Back to Unknown, so Update has to run again before the form can open.
    unanswered = ConsentStatus::Unknown;
}

void LocalConsent::Update(const ConsentRequest& request, Completion done) {
    completions.Post([this, required = request.debugRegulatedRegion, done = std::move(done)] {
        if (!IsWorking()) return done(unavailable);
        unanswered = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
        done(std::nullopt);
    });
}

void LocalConsent::ShowFormIfRequired(Completion dismissed) {
    completions.Post([this, dismissed = std::move(dismissed)] {
        if (!IsWorking()) return dismissed(unavailable);
        if (formOpen) return dismissed("The consent form is already open");
        if (Status() != ConsentStatus::Required) return dismissed(std::nullopt);
        formOpen = true;
        // Held until Answer; the other outcomes above call back at once.
        formDismissed = dismissed;
    });
}

void LocalConsent::Answer(bool agreed) {
    // A second answer finds the form closed and changes nothing.
    if (!std::exchange(formOpen, false)) return;
    prefs.SetInt(answerKey, agreed ? 1 : 0);
    completions.Post([dismissed = std::exchange(formDismissed, {})] { dismissed(std::nullopt); });
}

}  // namespace platform

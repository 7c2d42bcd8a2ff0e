#pragma once

#include "platform/consent_service.h"
#include "platform/local/local_service.h"

namespace platform {

class CompletionQueue;
class PreferenceStore;

/// Requires consent only of a developer who asks for it, and keeps the answer in the preference store.
class LocalConsent : public ConsentService, public LocalService {
public:
    LocalConsent(CompletionQueue& queue, PreferenceStore& store) : completions(queue), prefs(store) {}

    ConsentStatus Status() const override;
    bool HasConsent() const override;
    void Reset() override;
    void Update(const ConsentRequest& request, Completion done) override;
    void ShowFormIfRequired(Completion dismissed) override;

    bool IsFormOpen() const { return formOpen; }
    /// The player's answer to the open form.
    void Answer(bool agreed);

private:
    CompletionQueue& completions;
    PreferenceStore& prefs;
    ConsentStatus unanswered = ConsentStatus::Unknown;  // the status while no answer is stored
    bool formOpen = false;
    Completion formDismissed;
};

}  // namespace platform

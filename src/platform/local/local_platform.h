/*
 * Owns the local services as one object, so that they are created and destroyed together. Those
 * that need a completion queue share one.
 */
#pragma once

#include "platform/completion_queue.h"
#include "platform/local/curl_downloads.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_device.h"
#include "platform/local/local_haptics.h"
#include "platform/local/local_notifications.h"
#include "platform/local/local_review.h"
#include "platform/local/local_saved_games.h"
#include "platform/preference_store.h"

namespace platform {

/// The services as they run on this machine, with the controls that tests, scripts and the overlay use.
struct LocalPlatform {
    LocalPlatform(const std::string& dataDir, const std::string& cloudDir)
        : prefs(dataDir), analytics(completions, dataDir), notifications(dataDir), savedGames(completions, cloudDir) {}

    // Members are built in this order and destroyed in reverse. The queue and the store must
    // therefore stand before the members that are given references to them, such as consent, so
    // that they exist first and go last.
    CompletionQueue completions;
    PreferenceStore prefs;
    LocalAds ads{completions};
    LocalAnalytics analytics;
    LocalConsent consent{completions, prefs};
    LocalDevice device;
    CurlDownloads downloads{completions};
    LocalHaptics haptics;
    LocalNotifications notifications;
    LocalReview review;
    LocalSavedGames savedGames;
};

LocalPlatform& Local();

}  // namespace platform

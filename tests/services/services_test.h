#pragma once

#include <gmock/gmock.h>

#include "platform/local/local_platform.h"
#include "platform/local/whole_file.h"
#include "platform/platform.h"
#include "support/game_test.h"

/// The real game, with the service settings and the analytics log at hand.
class ServicesTest : public GameTest {
protected:
    void UseSettings(const std::string& attributes) {
        WriteAsset("SDKBundle/Settings.xml", "<SDKBundleSettings " + attributes + "/>");
    }

    static std::string AnalyticsLog() {
        return platform::ReadWholeFile(platform::Local().analytics.LogPath()).value_or("");
    }

    /// How many lines of the analytics log end in `tail`.
    static int Reported(const std::string& tail) {
        const std::string log = AnalyticsLog();
        int count = 0;
        for (auto at = log.find(tail + '\n'); at != log.npos; at = log.find(tail + '\n', at + 1)) ++count;
        return count;
    }

    static platform::LocalAds& Ads() { return platform::Local().ads; }
};

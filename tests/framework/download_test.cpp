/*
 * Downloads the configuration from a small local server that gives prepared answers, and checks
 * how often it is asked and whether the values change. Download() starts the request and runs
 * frames of zero length until the RefreshJson message arrives, so the loading window stays open
 * for as long as the test needs it.
 */
#include "engine/scene/scene.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "framework/flow/zt_manager.h"
#include "platform/platform.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

const std::string document =
    "HTTP/1.0 200 OK\r\n\r\n"
    R"({"DefaultValues": {"ad_reward_mul": 2}, "ABtests": {}})";
const std::string busy = "HTTP/1.0 503 Service Unavailable\r\n\r\n";

class ConfigurationDownload : public GameTest, public Tracked {
protected:
    /// Only the service runs while the server answers, so that the loading window's clock does not race it.
    void Download(const LoopbackServer& server) {
        Send::RegisterMsg<SendType::RefreshJson>(this, &ConfigurationDownload::OnRefreshJson);
        ZTManager::Instance().jsonUrl = server.Url();
        ZTManager::Instance().DownLoadSelfUrl();
        // At least a millisecond per try gives the server ten seconds or more before the test
        // fails.
        for (int tries = 0; tries < 10000 && !finished; ++tries) {
            platform::BeginFrame(0);
            Scene::Step(0);
            usleep(1000);
        }
        Send::UnregisterMsg<SendType::RefreshJson>(this, &ConfigurationDownload::OnRefreshJson);
        // Resets the flag as well, so one test can download twice.
        EXPECT_TRUE(std::exchange(finished, false));
    }
    void OnRefreshJson() { finished = true; }

    bool finished = false;
    // A reference to the live setting, so it shows a new value as soon as one is applied.
    const float& rewardMul = JsonMgr::Instance().jsonInfo.ad_reward_mul;
};

TEST_F(ConfigurationDownload, IsRetriedAndAppliedWhileLoading) {
    Play("show Scene/Main\n wait 0.3");
    // The first two answers are unusable, so the third request brings the document.
    const LoopbackServer server({busy, "not a web server", document});
    Download(server);
    EXPECT_EQ(server.Requests(), 3u);
    EXPECT_EQ(rewardMul, 2);
}

TEST_F(ConfigurationDownload, GivesUpAfterFourAttempts) {
    Play("expect error \"download url fail:\"\n show Scene/Main\n wait 0.3");
    const LoopbackServer server({busy});
    Download(server);
    EXPECT_EQ(server.Requests(), 4u);
}

TEST_F(ConfigurationDownload, ChangesNothingWhenSwitchedOffOrOncePlayHasBegun) {
    Play("show Scene/Main\n wait 0.3");
    // A copy, unlike `rewardMul`, to compare with afterwards.
    const float shipped = rewardMul;
    const LoopbackServer server({document});
    ZTManager::Instance().noJson = true;
    // RefreshJson is expected even when the download is switched off.
    Download(server);
    EXPECT_EQ(rewardMul, shipped);

    ZTManager::Instance().noJson = false;
    // Once the loading window is gone, play has begun and the shipped value must stay.
    Play("until hidden Win_LoadingWindow");
    Download(server);
    EXPECT_EQ(rewardMul, shipped);
}

}  // namespace

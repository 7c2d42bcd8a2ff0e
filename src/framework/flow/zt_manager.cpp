/*
 * Brings the configuration document into JsonMgr and announces it with RefreshJson. OnStart
 * registers a callback with the analytics service that leads to ReadyJson and the shipped
 * document, while DownLoadSelfUrl takes the document from a URL and tries again on failure. Both
 * paths check the loading window's outTime, because a late document is handled differently. The
 * same object starts the advertisement manager and drives it every frame.
 */
#include "framework/flow/zt_manager.h"

#include <optional>

#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "framework/flow/loading_window.h"
#include "framework/pool/local_asset_mgr.h"
#include "platform/analytics_service.h"
#include "platform/platform.h"
#include "services/ads/zt_ad_mgr.h"

void ZTManager::Load(const Element& element) {
    element.Read("jsonUrl", jsonUrl);
    element.Read("noJson", noJson);
}

void ZTManager::OnStart() {
    ZTAdMgr::Instance().Init();
    platform::Analytics().OnRemoteConfig(&ZTManager::MyOnRemoteConfigsUpdateFunction);
}

void ZTManager::OnFrame() {
    ZTAdMgr::Instance().OnUpdate();
}

void ZTManager::ReadyJson() {
    // Set before the time check, so a first call that comes too late counts as well and later
    // calls do nothing.
    if (std::exchange(readyJson, true)) return;
    if (LoadingWindow::Instance().outTime) return Log::Info("【Json】OutTimeRead");
    const auto document = LocalAssetMgr::Load_Asset<TextAsset>("Json", "Yolkmere");
    if (document) JsonMgr::Instance().ReadyJson(document->text);
    Send::SendMsg<SendType::RefreshJson>();
}

void ZTManager::DownLoadSelfUrl() {
    ++curRetry;
    StartRoutine(Download(
        jsonUrl, [this](const platform::DownloadResult& request) { DownLoadSelfUrlSuccess(request); },
        [this] { DownLoadSelfUrlFail(); }));
}

// The parameters are taken by value because the coroutine outlives the call; references could
// dangle after the first suspension.
Routine ZTManager::Download(std::string url, std::function<void(const platform::DownloadResult&)> successHandle,
                            std::function<void()> failHandle) {
    Log::Info("Download Start :{}", url);
    // Shared with the callback, which fills it at any later time; an empty optional means that no
    // answer has come yet.
    const auto request = std::make_shared<std::optional<platform::DownloadResult>>();
    platform::Downloads().Get(url, [request](const platform::DownloadResult& result) { *request = result; });
    while (!*request) co_await NextFrame();

    const platform::DownloadResult& result = **request;
    if (result.error.empty()) {
        successHandle(result);
    } else {
        Log::Info("{}{}", result.answered ? "Failed Done" : "Failed not Done", url);
        failHandle();
    }
}

void ZTManager::DownLoadSelfUrlSuccess(const platform::DownloadResult& request) {
    if (request.body.empty()) return Log::Warning("url is null");
    if (!noJson) {
        if (LoadingWindow::Instance().outTime) {
            JsonMgr::Instance().ReadyJsonTimeOut(request.body);
        } else {
            JsonMgr::Instance().ReadyJson(request.body);
        }
    }
    Send::SendMsg<SendType::RefreshJson>();
}

void ZTManager::DownLoadSelfUrlFail() {
    // In a first run curRetry is 1 at the first failure, so failures 1, 2 and 3 start another
    // download and the fourth gives up.
    if (totalRetry >= curRetry) return DownLoadSelfUrl();
    Log::Error("download url fail:{}", jsonUrl);
    Send::SendMsg<SendType::RefreshJson>();
}

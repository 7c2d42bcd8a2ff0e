#pragma once

#include <functional>

#include "framework/core/scene_singleton.h"
#include "platform/download_service.h"

/// The second start-up object: it applies the configuration document when the analytics service reports in.
class ZTManager : public SceneSingleton<ZTManager> {
public:
    /// Reads `jsonUrl` and `noJson`.
    void Load(const Element& element) override;
    void OnStart() override;
    void OnFrame() override;

    /// Applies the shipped document, once, unless the loading window has completed.
    static void ReadyJson();
    static void MyOnRemoteConfigsUpdateFunction() { ReadyJson(); }

    /// Fetches the document from `jsonUrl` instead. The shipped game does not use this.
    void DownLoadSelfUrl();

    std::string jsonUrl;
    bool noJson = false;  // a downloaded document is not applied

private:
    static constexpr int totalRetry = 3;

    static Routine Download(std::string url, std::function<void(const platform::DownloadResult&)> successHandle,
                            std::function<void()> failHandle);
    void DownLoadSelfUrlSuccess(const platform::DownloadResult& request);
    void DownLoadSelfUrlFail();

    static inline bool readyJson = false;
    int curRetry = 0;
};

#pragma once

#include <memory>
#include <vector>

#include "platform/download_service.h"
#include "platform/local/local_service.h"

namespace platform {

class CompletionQueue;

/// Downloads through libcurl with certificates checked, a little on every frame.
class CurlDownloads : public DownloadService, public LocalService {
public:
    explicit CurlDownloads(CompletionQueue& queue);
    ~CurlDownloads() override;

    void Get(const std::string& url, std::function<void(const DownloadResult&)> done) override;
    void Advance();

private:
    struct Transfer;

    CompletionQueue& completions;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace platform

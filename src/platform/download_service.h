#pragma once

#include <functional>
#include <string>

namespace platform {

/// How a download ended.
struct DownloadResult {
    bool answered = false;  // the server replied, perhaps with an error status
    std::string error;      // empty on success
    std::string body;
};

/// HTTP and HTTPS GET requests that do not hold up the frame.
class DownloadService {
public:
    virtual ~DownloadService() = default;

    virtual void Get(const std::string& url, std::function<void(const DownloadResult&)> done) = 0;
};

}  // namespace platform

/*
 * Runs GET requests a step at a time, each on its own pair of libcurl handles. Get only queues a
 * transfer; nothing moves until Advance is called, once per frame. A transfer that has ended
 * leaves the list, and its callback and result go to the completion queue, so a callback may call
 * Get again without disturbing the loop over the list.
 */
#include "platform/local/curl_downloads.h"

#include <curl/curl.h>

#include "platform/completion_queue.h"

namespace platform {
namespace {

constexpr long timeoutSeconds = 30;
constexpr long maxRedirects = 5;
constexpr std::size_t maxBodyBytes = 4 << 20;

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl abort with a write error, so a body above 4
    // MiB (4 << 20 = 4194304 bytes) fails as a whole; exactly that size still passes.
    if (body.size() + count > maxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

/// One request under way.
struct CurlDownloads::Transfer {
    explicit Transfer(const std::string& url) {
        curl_easy_setopt(request, CURLOPT_URL, url.c_str());
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(request, CURLOPT_TIMEOUT, timeoutSeconds);
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, AppendToBody);
        // libcurl keeps this address, so a Transfer must not move in memory; the unique_ptr keeps
        // it in place when the list grows.
        curl_easy_setopt(request, CURLOPT_WRITEDATA, &result.body);
        curl_multi_add_handle(driver, request);
    }
    ~Transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(driver, request);
        curl_easy_cleanup(request);
        curl_multi_cleanup(driver);
    }

    /// True once the result is final.
    bool Advance() {
        int count = 0;
        CURLcode code = CURLE_FAILED_INIT;
        if (request && curl_multi_perform(driver, &count) == CURLM_OK) {
            const CURLMsg* message = curl_multi_info_read(driver, &count);
            // No message means that the transfer is still running. A missing handle or a failing
            // driver skips this and ends the request with CURLE_FAILED_INIT.
            if (!message) return false;
            code = message->data.result;
        }
        // With FAILONERROR a 404 arrives as CURLE_HTTP_RETURNED_ERROR: answered is true, but error
        // is set and the body is empty. A timeout leaves answered false.
        result.answered = code == CURLE_OK || code == CURLE_HTTP_RETURNED_ERROR;
        if (code != CURLE_OK) {
            result.error = curl_easy_strerror(code);
            result.body.clear();
        }
        return true;
    }

    CURL* request = curl_easy_init();
    CURLM* driver = curl_multi_init();
    DownloadResult result;
    std::function<void(const DownloadResult&)> done;
};

CurlDownloads::CurlDownloads(CompletionQueue& queue) : completions(queue) {}

CurlDownloads::~CurlDownloads() = default;

void CurlDownloads::Get(const std::string& url, std::function<void(const DownloadResult&)> done) {
    if (!IsWorking()) {
        completions.Post([done = std::move(done)] { done({false, "The network cannot be reached", ""}); });
        return;
    }
    transfers.push_back(std::make_unique<Transfer>(url));
    transfers.back()->done = std::move(done);
}

void CurlDownloads::Advance() {
    std::erase_if(transfers, [this](const std::unique_ptr<Transfer>& transfer) {
        if (!transfer->Advance()) return false;
        completions.Post([done = std::move(transfer->done), result = std::move(transfer->result)] { done(result); });
        return true;
    });
}

}  // namespace platform

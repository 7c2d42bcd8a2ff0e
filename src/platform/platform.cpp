/*
 * Holds the one running LocalPlatform and hands out its services through their interfaces. Start
 * creates it, Stop saves and destroys it, and Local starts one on demand, so each accessor works
 * at any time. The caller brackets a frame with BeginFrame, which advances services and delivers
 * completions, and EndFrame, which writes out what the frame changed.
 */
#include "platform/platform.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/local/local_platform.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Not an object with a destructor: the game's singletons outlive the statics and may still reach for a service.
LocalPlatform* running = nullptr;

std::string& TemporaryFolder() {
    // Never freed, so that the handler run at exit can still read it whatever the order in which
    // statics are destroyed.
    static auto* folder = new std::string;
    return *folder;
}

void RemoveTemporaryFolder() {
    std::error_code ignored;
    // The path is cleared as it is taken, so the handler at exit finds nothing left to do after a
    // Stop.
    if (!TemporaryFolder().empty()) fs::remove_all(std::exchange(TemporaryFolder(), {}), ignored);
}

std::string MakeTemporaryFolder() {
    std::error_code ignored;
    std::string folder = fs::temp_directory_path(ignored) / "yolkmere-XXXXXX";
    // mkdtemp replaces the Xs inside the string itself, which then holds the path of the folder it
    // made.
    if (!mkdtemp(folder.data())) throw StartError("A temporary folder for the save cannot be made.");
    // A static initialiser runs once, so repeated starts register a single handler.
    [[maybe_unused]] static const int registered = std::atexit(RemoveTemporaryFolder);
    return TemporaryFolder() = folder;
}

}  // namespace

SecondCopyError::SecondCopyError(const std::string& dataFolder)
    : StartError("Another copy of Yolkmere is already running on " + dataFolder + "."), folder(dataFolder) {}

// An empty XDG_DATA_HOME counts as unset. Without HOME as well, the path is relative to the
// working folder.
std::string DefaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "yolkmere";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/yolkmere";
}

void Start(const Options& options) {
    Stop();
    const std::string dataDir = options.dataDir.empty() ? MakeTemporaryFolder() : options.dataDir;
    running = new LocalPlatform(dataDir, options.cloudDir.empty() ? dataDir + "/cloud" : options.cloudDir);
}

void Stop() {
    if (!running) return;
    running->prefs.Save();
    // This must come while running is still set, because EndFrame goes through Local, which would
    // otherwise start a new platform. The temporary folder goes last, after everything that writes
    // into it.
    EndFrame();
    running->prefs.KeepBackup();
    delete std::exchange(running, nullptr);
    RemoveTemporaryFolder();
}

LocalPlatform& Local() {
    // This holds after Stop as well: a late access starts a new platform on another temporary
    // folder.
    if (!running) Start({});
    return *running;
}

void BeginFrame(float seconds) {
    LocalPlatform& local = Local();
    local.prefs.Played(seconds);
    local.ads.Advance(seconds);
    local.downloads.Advance();
    // Comes last so that completions posted by the ads and downloads as they advance can arrive in
    // the same frame.
    local.completions.Deliver();
}

void EndFrame() {
    Local().prefs.EndFrame();
    Local().notifications.Flush();
}

bool SetServiceWorking(std::string_view name, bool working) {
    LocalPlatform& local = Local();
    const std::pair<std::string_view, LocalService*> services[] = {
        {"ads", &local.ads},
        {"cloud", &local.savedGames},
        {"network", &local.device},
        {"network", &local.downloads},
        {"analytics", &local.analytics},
        {"consent", &local.consent},
        {"notifications", &local.notifications},
        {"review", &local.review},
        {"haptics", &local.haptics},
    };
    bool known = false;
    // The search goes on after a match because "network" stands for two entries, the device and
    // the downloads, which must switch together.
    for (const auto& [serviceName, service] : services) {
        if (serviceName != name) continue;
        service->SetWorking(working);
        known = true;
    }
    return known;
}

PreferenceStore& Prefs() {
    return Local().prefs;
}

AdService& Ads() {
    return Local().ads;
}

AnalyticsService& Analytics() {
    return Local().analytics;
}

ConsentService& Consent() {
    return Local().consent;
}

DeviceService& Device() {
    return Local().device;
}

DownloadService& Downloads() {
    return Local().downloads;
}

HapticsService& Haptics() {
    return Local().haptics;
}

NotificationService& Notifications() {
    return Local().notifications;
}

ReviewService& Review() {
    return Local().review;
}

SavedGameService& SavedGames() {
    return Local().savedGames;
}

}  // namespace platform

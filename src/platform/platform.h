#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// The one place to reach the preference store and the phone's outside services. Include a service's own header to
/// use it. Before Start (as in unit tests) the first use starts everything on a fresh temporary folder.
namespace platform {

class AdService;
class AnalyticsService;
class ConsentService;
class DeviceService;
class DownloadService;
class HapticsService;
class NotificationService;
class PreferenceStore;
class ReviewService;
class SavedGameService;

/// Where the services keep their files.
struct Options {
    std::string dataDir;   // empty: a fresh temporary folder, removed by Stop or at exit
    std::string cloudDir;  // empty: "cloud" inside the data folder
};

/// The game cannot run on this data folder; what() is one sentence for the player.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Another copy of the game plays on the same data folder.
struct SecondCopyError : StartError {
    explicit SecondCopyError(const std::string& dataFolder);

    std::string folder;
};

/// $XDG_DATA_HOME/yolkmere, or ~/.local/share/yolkmere.
std::string DefaultDataDir();

/// Opens the store and plugs in the services. Throws StartError when another copy of the game uses the folder.
void Start(const Options& options);
/// Commits the store and renews its backup, closes everything and drops the completions still on their way.
void Stop();

/// Before the scene's frame: delivers the completions that are due and advances the services by real seconds.
void BeginFrame(float seconds);
/// After the scene's frame, and after a loss of focus: commits the frame's writes as one transaction, and every few
/// minutes of play backs the store up.
void EndFrame();

/// Makes "ads", "cloud", "network", "analytics", "consent", "notifications", "review" or "haptics" work or fail.
/// False for any other name.
bool SetServiceWorking(std::string_view name, bool working);

PreferenceStore& Prefs();
AdService& Ads();
AnalyticsService& Analytics();
ConsentService& Consent();
DeviceService& Device();
DownloadService& Downloads();
HapticsService& Haptics();
NotificationService& Notifications();
ReviewService& Review();
SavedGameService& SavedGames();

}  // namespace platform

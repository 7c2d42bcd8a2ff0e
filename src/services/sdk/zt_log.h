#pragma once

#include <string_view>

namespace Zentra::Bundles::Internal {

enum class ZTLogLevel { ERROR, WARNING, DEBUG };

/// The service bundle's log writer, with a level of its own.
class ZTLog {
public:
    static void Initialize(ZTLogLevel level);
    static void EnableLogs() { enabled = true; }
    static void DisableLogs() { enabled = false; }
    static bool IsLogsEnabled() { return enabled; }

    static void Log(std::string_view tag, std::string_view message);
    static void LogW(std::string_view tag, std::string_view message);
    static void LogE(std::string_view tag, std::string_view message);

private:
    static inline ZTLogLevel _logLevel = ZTLogLevel::ERROR;
    static inline bool enabled = true;
};

/// The tag of the bundle's start-up lines.
inline constexpr std::string_view TAG = "ZTSDKBundle";

}  // namespace Zentra::Bundles::Internal

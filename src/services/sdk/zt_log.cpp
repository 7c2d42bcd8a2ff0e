/*
 * Writes the bundle's tagged lines to the engine log, holding back information and warnings by
 * switch and level.
 */
#include "services/sdk/zt_log.h"

#include "engine/core/log.h"

namespace Zentra::Bundles::Internal {

void ZTLog::Initialize(ZTLogLevel level) {
    _logLevel = level;
    EnableLogs();
}

void ZTLog::Log(std::string_view tag, std::string_view message) {
    if (enabled && _logLevel >= ZTLogLevel::DEBUG) engine::Log::Info(" SDKBundle/{}: {}", tag, message);
}

void ZTLog::LogW(std::string_view tag, std::string_view message) {
    if (enabled && _logLevel >= ZTLogLevel::WARNING) engine::Log::Warning(" SDKBundle/{}: {}", tag, message);
}

// Looks at neither the switch nor the level, so errors are written even after DisableLogs.
void ZTLog::LogE(std::string_view tag, std::string_view message) {
    engine::Log::Error(" SDKBundle/{}: {}", tag, message);
}

}  // namespace Zentra::Bundles::Internal

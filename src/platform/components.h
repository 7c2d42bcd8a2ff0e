#pragma once

namespace platform {

/// Lets templates name the overlay of the local services.
void RegisterPlatformComponents();

}  // namespace platform

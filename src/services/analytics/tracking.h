#pragma once

namespace Zentra::Bundles::Internal {

/// The permission to track for advertisers, which this platform neither asks for nor grants.
struct Tracking {
    static bool TryIsAdvertisingTracking() { return false; }
    static void TryRequestTracking() {}
};

}  // namespace Zentra::Bundles::Internal

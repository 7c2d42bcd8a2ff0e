#include "app/app.h"

#include <malloc.h>

#include "app/components.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"
#include "platform/preference_store.h"

using namespace engine;

namespace {

/// Pictures, atlas pages and the software renderer's buffers come and go in blocks of megabytes. Given back to the
/// system as soon as they are freed, they leave no holes in the heap that the process would keep resident.
void ReturnLargeBlocksAtOnce() {
#ifdef __GLIBC__
    constexpr int largeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

}  // namespace

App::App(const AppOptions& options) {
    ReturnLargeBlocksAtOnce();
    if (!options.assetsDir.empty()) Assets::AddFolder(options.assetsDir);
    platform::Start({options.dataDir, options.cloudDir});
    RegisterAllComponents();
}

App::~App() {
    platform::Stop();
}

bool App::Launch() {
    Scene::Instantiate(serviceBoot);
    return static_cast<bool>(Scene::Instantiate(firstScene));
}

void App::Step(float seconds) {
    platform::BeginFrame(std::min(seconds, Clock::maxFrameTime));
    Scene::Step(seconds);
    platform::EndFrame();
}

void App::SetFocus(bool focused) {
    Scene::SetFocus(focused);
    // No frame may ever follow, so what the game has just saved is written now, even to a disk that failed a moment
    // ago.
    platform::Prefs().Save();
    platform::EndFrame();
    if (!focused) platform::Prefs().KeepBackup();
}

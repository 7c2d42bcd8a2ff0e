#include "app/app.h"

#include "app/components.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"
#include "platform/preference_store.h"

using namespace engine;

App::App(const AppOptions& options) {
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
}

#pragma once

#include "app/app_options.h"
#include "engine/host/host_client.h"

/// The engine, the platform's services and the game, put together. The window, playtest and the tests all drive this.
/// The game's managers live as long as the process, so a process has one.
class App : public engine::HostClient {
public:
    static constexpr const char* firstScene = "Scene/Main";
    static constexpr const char* serviceBoot = "ZTSDKBundle";  // stands beside the first scene, at the top

    /// Opens the save. Throws platform::StartError.
    explicit App(const AppOptions& options);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App() override;

    /// Puts up the first scene; false, after a logged error, when that fails. The screen must have its size by now.
    bool Launch();

    void Step(float seconds) override;
    void SetFocus(bool focused) override;
};

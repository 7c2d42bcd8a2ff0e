#pragma once

#include "framework/core/scene_singleton.h"

/// Drives the start-up: waits briefly for the configuration, loads the tables and initialises every manager. Later it
/// saves when the game loses focus, which closing the game does too, and every few seconds of play, for a crash or a
/// power cut gives no warning.
class Launch : public SceneSingleton<Launch> {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;

    /// Begins the start-up, once.
    void JsonCallback();
    /// Writes the state that changes too often to be written as it changes. Nothing before `init`, when the managers
    /// still hold zeros in place of the player's progress.
    void SaveData();

    /// Initialises the managers in their order. Tests of the model call it after loading the tables.
    static void InitManagers();

    bool init = false;

    // Seconds. A crash loses at most this, one frame and half a second of the time stamp's rounding: under 10.
    static constexpr double keepEvery = 9.4;

private:
    static constexpr float jsonWait = 2;  // seconds

    /// Once play has begun: what `SaveData` writes, and a stamp that the game still runs, every `keepEvery` seconds
    /// of play or of the calendar, whichever comes first. It pays nothing for the time away.
    void KeepProgress();

    Routine InitClient();
    void InitLogic();

    // These are in play_order.cpp.
    static void UpdateManagers();
    static void SaveManagers();
    static void KeepManagers();
    static void CountOfflineTime(bool pause);
    static void OnReturn();

    float waitJsonTime = jsonWait;
    bool readyJson = false;
    // When progress was last kept: the frames' time, and the calendar's.
    double keptAtFrames = 0, keptAtDate = 0;
};

#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"
#include "framework/shared_enums.h"

class FarmView;
namespace engine {
class ParticleSystem;
}

/// The life of a task game. It takes the farm's place, cannot be lost, and ends when its count reaches the target.
class BaseMiniGameCtrl : public Component {
public:
    /// Closes the game's window and brings back the two of the farm.
    static void RestoreFarmWindows();

    /// Once; the game is then reused.
    virtual void Init(AnimalType type);
    void Ready(FarmView& view);
    /// From here on it takes input.
    virtual void StartGame() { isStarted = true; }
    void ShowGame(bool show);

    int CurCount() const { return m_curCount; }

    AnimalType animalType{};
    int targetCount = 0;

protected:
    virtual void PreStart();
    virtual void GameOver();
    virtual void Recycle() {}
    void SetCurCount(int value);

    Handle<Camera> m_camera;
    Handle<FarmView> farmView;
    bool isStarted = false;

private:
    static constexpr float rewardDelay = 1;  // seconds

    void ReturnToFarm();

    Handle<ParticleSystem> psComplete;
    int m_curCount = 0;
};

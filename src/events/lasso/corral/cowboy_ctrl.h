#pragma once

#include "framework/core/scene_singleton.h"

namespace Cowboy {

class FactoryView;

/// Builds the corral at the first visit, shows and hides it, and starts throws.
class CowboyCtrl : public SceneSingleton<CowboyCtrl> {
public:
    /// Hiding calls a throw off.
    void Show(bool show);
    void UseNoose();

    Handle<Camera> m_camera;
    Handle<FactoryView> curFactory;
    bool inUseNoose = false;

private:
    void Init();
    void UseNooseSuccess(int animalID);

    bool isInit = false;
};

}  // namespace Cowboy

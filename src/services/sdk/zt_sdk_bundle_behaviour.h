#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"
#include "services/sdk/zt_log.h"

namespace Zentra::Bundles::Internal {

/// Boots the service bundle: its log, analytics, consent and, through consent, the advertisements.
class ZTSDKBundleBehaviour : public Component {
public:
    void Load(const Element& element) override { element.Read("ZTLogLevel", ZTLogLevel); }
    void OnCreate() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;

    Internal::ZTLogLevel ZTLogLevel = Internal::ZTLogLevel::DEBUG;

private:
    void StartServices();

    static inline Handle<ZTSDKBundleBehaviour> _instance;

    Handle<Label> fpsText;  // only with the settings' frame-rate switch
    float curTime = 0;
};

}  // namespace Zentra::Bundles::Internal

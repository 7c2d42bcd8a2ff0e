/*
 * Hands the framework's scene classes to the engine's registry, grouped by area, and installs the
 * hook through which labels resolve their keys. It builds no objects itself. A new component class
 * of the framework has to join one of these lists before a template can use it.
 */
#include "framework/components.h"

#include "engine/scene/registry.h"
#include "engine/ui/label.h"
#include "framework/cloud/cloud_save_window.h"
#include "framework/cloud/wait_window.h"
#include "framework/flow/launch.h"
#include "framework/flow/loading_window.h"
#include "framework/flow/state_windows.h"
#include "framework/flow/zt_manager.h"
#include "framework/model_image/zt_model_image.h"
#include "framework/model_image/zt_model_image_mgr.h"
#include "framework/model_image/zt_model_image_scene.h"
#include "framework/save/save_fail_window.h"
#include "framework/save/save_notice.h"
#include "framework/save/save_rescue_window.h"
#include "framework/settings/lang_proxy.h"
#include "framework/settings/language_window.h"
#include "framework/settings/setting_window.h"
#include "framework/tools/util.h"
#include "framework/ui/game_clear_window.h"
#include "framework/ui/msg_tip_window.h"
#include "framework/ui/ui_root_two_d.h"
#include "framework/widgets/adapt.h"
#include "framework/widgets/canvas_adapt.h"
#include "framework/widgets/finger_guide_proxy.h"
#include "framework/widgets/follow_camera.h"
#include "framework/widgets/light_bg.h"
#include "framework/widgets/markers.h"
#include "framework/widgets/ray_button_proxy.h"
#include "framework/widgets/zt_ui_loop_list.h"

void RegisterFrameworkComponents() {
    Registry::AddAll<Launch, ZTManager, UIRootTwoD, WindowInfo, LangProxy>();
    Registry::AddAll<LoadingWindow, MsgTipWindow, SettingWindow, LanguageWindow, GameClearWindow>();
    // These two work as a pair: CloudSaveWindow opens WaitWindow for each save or load and acts on
    // its result.
    Registry::AddAll<CloudSaveWindow, WaitWindow>();
    Registry::AddAll<SaveNotice, SaveRescueWindow, SaveFailWindow>();
    Registry::AddAll<BattleWindow, GameOverWindow, PauseWindow>();
    Registry::AddAll<Zentra::ZTModelImage, Zentra::ZTModelImageMgr, Zentra::ZTModelImageScene, ZTUILoopList>();
    Registry::AddAll<Adapt, CanvasAdapt, FingerGuideProxy, FollowCamera, LightBg, RayButtonProxy>();
    Registry::AddAll<UIState, InputSystemWarning>();

    // Label belongs to the engine and Util to the framework, so the text lookup is passed in as a
    // function. It goes through the same Util::SetText that WaitWindow calls for its own texts.
    // The lambda captures nothing, so it depends on no object's lifetime.
    Label::SetKeyBinder([](Label& label, const std::string& key) { Util::SetText(label, key); });
}

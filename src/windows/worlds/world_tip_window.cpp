/*
 * Introduces the current world's animal and produce if that world's tip is due. OpenWindow checks
 * the conditions, fills the controls and opens the window last, so InitCtrl must have bound them
 * before.
 */
#include "windows/worlds/world_tip_window.h"

#include "economy/tables/ref_map.h"
#include "economy/worlds/world_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/config/json_mgr.h"
#include "framework/settings/ref_language.h"
#include "framework/tools/util.h"

namespace {

// An animal other than sheep or cow yields egg.
const char* ProduceKey(AnimalType animal) {
    if (animal == AnimalType::Sheep) return "wool";
    return animal == AnimalType::Cow ? "milk" : "egg";
}

}  // namespace

void WorldTipWindow::OpenWindow() {
    WorldMgr& worlds = WorldMgr::Instance();
    WorldInfo* world = worlds.GetInfo(worlds.CurWorldID());
    // Reading the flag also clears it, so a later call for this world stops here unless the flag
    // is set again.
    if (!world || !std::exchange(world->showWorldTip, false)) return;
    if (!JsonMgr::Instance().jsonInfo.new_world_tip_enable) return;
    // The world's first factory stands for the whole world: its animal names the farm and the
    // produce.
    const RefMap* map = RefMap::GetRef(world->refWorld->StartFactory);
    if (!map) return;

    WorldTipWindow& window = Instance();
    Util::SetSprite(*window.imgIcon, world->refWorld->IconStr);
    Util::SetText(window.Get<Label>("Root/NewWorld/BG/title"), world->refWorld->WorldName);
    Util::SetText(window.txtDesc, "You just unlocked the {0} farm. {1} can sell for money.",
                  RefLanguage::GetValue(std::string(EnumName(map->AnimalType))),
                  RefLanguage::GetValue(ProduceKey(map->AnimalType)));
    WindowMgr::OpenWindow<WorldTipWindow>();
}

void WorldTipWindow::InitCtrl() {
    btnOK = Get<Button>("Root/NewWorld/BG/btnOK");
    imgIcon = Get<Image>("Root/NewWorld/icon/icon");
    txtDesc = Get<Label>("Root/NewWorld/BG/txtTip");
}

void WorldTipWindow::InitMsg() {
    Listen(*btnOK, &WorldTipWindow::ClickAndClose);
}

#include "framework/save/save_rescue_window.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/tools/util.h"

namespace {

/// A path has no spaces: these let it wrap after each folder.
std::string WithBreaksAfterFolders(const std::string& path) {
    std::string text;
    for (const char c : path) {
        text += c;
        if (c == '/') text += "\u200B";
    }
    return text;
}

}  // namespace

void SaveRescueWindow::Show(const std::string& movedTo, std::size_t kept) {
    SaveRescueWindow& window = Instance();
    const bool repaired = kept > 0;
    Util::SetText(window.title, repaired ? "Save repaired" : "A fresh start");
    window.txtPath->SetText(WithBreaksAfterFolders(movedTo));
    for (Node* node : {&*window.mended, &*window.txtMended}) node->SetActive(repaired);
    for (Node* node : {&*window.fresh, &*window.txtFresh}) node->SetActive(!repaired);
    WindowMgr::OpenWindow<SaveRescueWindow>();
}

void SaveRescueWindow::InitCtrl() {
    title = Get<Label>("BG/title");
    txtMended = At("BG/txtMended");
    txtFresh = At("BG/txtFresh");
    txtPath = Get<Label>("BG/txtPath");
    mended = At("BG/stage/mended");
    fresh = At("BG/stage/fresh");
    btnOK = Get<Button>("BG/btnOK");
}

void SaveRescueWindow::InitMsg() {
    Listen(*btnOK, &SaveRescueWindow::ClickAndClose);
}

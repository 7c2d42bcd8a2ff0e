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
    Util::SetText(window.txtDesc, repaired ? "Your save was damaged. The hens gathered up all they could read of it, "
                                             "and play goes on from there. The damaged file is kept as:"
                                           : "Your save was damaged and nothing in it could be read, so a new game "
                                             "begins. The damaged file is kept as:");
    window.txtPath->SetText(WithBreaksAfterFolders(movedTo));
    window.mended->SetActive(repaired);
    window.fresh->SetActive(!repaired);
    WindowMgr::OpenWindow<SaveRescueWindow>();
}

void SaveRescueWindow::InitCtrl() {
    title = Get<Label>("BG/title");
    txtDesc = Get<Label>("BG/txtDesc");
    txtPath = Get<Label>("BG/txtPath");
    mended = At("BG/stage/mended");
    fresh = At("BG/stage/fresh");
    btnOK = Get<Button>("BG/btnOK");
}

void SaveRescueWindow::InitMsg() {
    Listen(*btnOK, &SaveRescueWindow::ClickAndClose);
}

/*
 * Lists the executives, hired or not, and sells a random hire. RefreshList runs before opening and
 * on CEOUpgrade; it fills the rows, shows the hiring block while HasCEOLock holds, and writes the
 * price. OnHireClick checks that the hire is possible and leaves the choice to RandomHire.
 */
#include "windows/executives/ceo_window.h"

#include "economy/executives/ceo_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/settings/lang_proxy.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "framework/ui/msg_tip_window.h"
#include "windows/executives/ceo_list.h"

void CEOWindow::InitCtrl() {
    btnClose = Get<Button>("Root/BG/btnClose");
    hire = At("Root/BG/hire");
    btnHire = hire->Get<Button>("btnHire");
    txtHireCost = hire->Get<Label>("btnHire/txtCount");
    viewPrefab = At("Root/BG/CEOBG/CEOS/CEO");
    // The template stays hidden; its clones are made visible by CEOView::SetData.
    viewPrefab->SetActive(false);
}

void CEOWindow::InitMsg() {
    Listen(*btnClose, &CEOWindow::OnCloseClick);
    Listen(*btnHire, &CEOWindow::OnHireClick);
    Listen<SendType::CEOUpgrade>(&CEOWindow::RefreshList);
}

void CEOWindow::RefreshList() {
    const CEOMgr& board = CEOMgr::Instance();
    std::vector<CEOInfo*> executives;
    // The rows keep these raw pointers after the vector is gone, so the executives must stay alive
    // in infoList.
    for (const auto& executive : board.infoList) executives.push_back(executive.get());
    ShowExecutives(executives, viewList, *viewPrefab);

    hire->SetActive(board.HasCEOLock());
    const double price = board.GetHireCost();
    if (price <= 0) return Util::SetText(txtHireCost, "Free");
    // Or the next change of language would bring "Free" back.
    if (const Handle<LangProxy> binding = txtHireCost->TryGet<LangProxy>()) binding->SetData("");
    txtHireCost->SetText(AcNumMgr::ACNum(price));
}

void CEOWindow::OnHireClick() {
    // Checked before the sound, so a refused click gives the tip alone.
    if (!CEOMgr::Instance().CanHire()) return MsgTipWindow::ShowTip("Not much diamonds");
    SoundMgr::PlaySound("cost");
    CEOMgr::Instance().RandomHire(false);
}

/*
 * Fills one row from an executive and sells its next level. SetData stores the executive and calls
 * Refresh, which writes the texts and uses the level to choose between the lock and the upgrade
 * button. The click does not redraw the row; that waits for the next SetData.
 */
#include "windows/executives/ceo_view.h"

#include "economy/executives/ceo_info.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "windows/executives/ceo_actions.h"
#include "windows/executives/ceo_window.h"

CEOView::CEOView(Node& row) : go(row) {
    imgLock = row.At("unactive");
    imgIcon = row.Get<Image>("BG/icon");
    txtLv = row.Get<Label>("BG/Text");
    txtTitle = row.Get<Label>("BG/Text (1)");
    txtDesc = row.Get<Label>("BG/Text (2)");
    txtCost = row.Get<Label>("BG/btnCollect/txtCount");
    btnUpgrade = row.Get<Button>("BG/btnCollect");
    Util::AddListener(*btnUpgrade, this, &CEOView::OnUpgradeClick);
}

void CEOView::SetData(CEOInfo& info) {
    ceoInfo = &info;
    Util::SetSprite(*imgIcon, info.GetCEOIcon());
    // Comes before Refresh, which plays the cheer only on a row that is active in the tree.
    go->SetActive(true);
    Refresh();
}

void CEOView::Clear() {
    go->SetActive(false);
}

void CEOView::Refresh() {
    // A change from level 1 to 2 rewrites the label and cheers; a refresh at the same level does
    // neither.
    if (ceoInfo->Lv() != curLv) {
        curLv = ceoInfo->Lv();
        Util::SetText(txtLv, "LV {0}", curLv);
        if (go->ActiveInTree()) imgIcon->Get<Animator>().Play("cheer");
    }
    Util::SetText(txtTitle, ceoInfo->GetName());
    txtDesc->SetText(GetSkillLines(*ceoInfo));
    txtCost->SetText(AcNumMgr::ACNum(ceoInfo->GetCost()));
    btnUpgrade->SetActive(curLv > 0 && !ceoInfo->IsMax());
    imgLock->SetActive(curLv <= 0);
}

void CEOView::OnUpgradeClick() {
    // Clicks count only while the hiring window reports itself open.
    if (CEOWindow::Instance().HasOpen()) BuyExecutiveLevel(*ceoInfo);
}

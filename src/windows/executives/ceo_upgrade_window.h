/*
 * Holds the executive on show as a plain pointer, which OpenWindow sets and both Refresh and the
 * purchase click read.
 */
#pragma once

#include "framework/ui/base_window_wrapper.h"

class CEOInfo;

/// Presents one hired executive and sells the next level.
class CEOUpgradeWindow : public BaseWindowWrapper<CEOUpgradeWindow> {
public:
    // Keeps the address of `info`, so the executive must outlive its use here.
    static void OpenWindow(CEOInfo& info);

private:
    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override;

    void Refresh();
    void OnHireClick();

    Handle<Button> btnClose, btnHire;
    Handle<Image> imgIcon;
    Handle<Label> txtTitle, txtDesc, txtSkillDesc, txtCost;
    Handle<Node> stars;
    CEOInfo* ceoInfo = nullptr;
};

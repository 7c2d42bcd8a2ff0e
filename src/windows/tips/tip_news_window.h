/*
 * Declares the news window, in which the OK and close buttons do the same thing.
 */
#pragma once

#include "economy/tips/tip_news_info.h"
#include "framework/ui/tip_info_window.h"

/// A headline of the village paper.
class TipNewsWindow : public TipInfoWindow<TipNewsWindow, TipNewsInfo> {
public:
    // A tip of another kind becomes null in the cast, and OpenWith receives that null.
    static void OpenWindow(TipInfo* tip) { OpenWith(dynamic_cast<TipNewsInfo*>(tip)); }

private:
    void InitCtrl() override;
    void Refresh() override;
    void OnOKClick() override { ClickAndClose(); }
    void OnCloseClick() override { ClickAndClose(); }

    Handle<Label> txtNewsTitle, txtNewsDesc;
};

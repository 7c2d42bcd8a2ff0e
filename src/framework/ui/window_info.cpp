/*
 * Fills a window's settings from its template's element; `BaseWindow` and `WindowMgr` read them
 * later, `mask` afresh at each opening.
 */
#include "framework/ui/window_info.h"

void WindowInfo::Load(const Element& element) {
    element.Read("windowType", windowType);
    element.Read("openAnimType", openAnimType);
    element.Read("closeAnimType", closeAnimType);
    element.Read("animTime", animTime);
    element.Read("closeOnEmpty", closeOnEmpty);
    element.Read("mask", mask);
    element.Read("defaultPos", defaultPos);
    element.Read("openPos", openPos);
    element.Read("group", group);
}

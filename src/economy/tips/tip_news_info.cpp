/*
 * Closing a headline frees its place but leaves canUse false, so it stays spent.
 */
#include "economy/tips/tip_news_info.h"

#include "economy/tips/tip_news.h"

void TipNewsInfo::Recycle() {
    tipNews->ChangeShowCount(-1);
}

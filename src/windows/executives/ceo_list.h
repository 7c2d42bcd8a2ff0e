#pragma once

#include <deque>
#include <vector>

#include "engine/scene/scene.h"
#include "framework/prelude.h"

class CEOInfo;

/// Gives each executive a view, copying the hidden template when there are too few, and hides the spare ones.
template <class View>
void ShowExecutives(const std::vector<CEOInfo*>& executives, std::deque<View>& viewList, const Node& viewPrefab) {
    while (viewList.size() < executives.size()) viewList.emplace_back(Scene::Clone(viewPrefab, *viewPrefab.Parent()));
    for (std::size_t i = 0; i < viewList.size(); ++i) {
        if (i < executives.size()) {
            viewList[i].SetData(*executives[i]);
        } else {
            viewList[i].Clear();
        }
    }
}

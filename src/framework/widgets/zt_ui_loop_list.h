#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace engine {
class ScrollView;
}

/// One cell of a loop list, and the child that is shown in it, if any.
struct ZTUILoopListCellView {
    Handle<Node> cell;
    Handle<Node> child;
};

/// Keeps a long list on a scroll view cheap: the caller lays out empty cells, and only those in view get a child.
class ZTUILoopList : public Component {
public:
    using UpdateAction = std::function<void(Node& cell, Node& child)>;

    /// Reads `childTemplate` (a path from this node) and `offsetRange`.
    void Load(const Element& element) override;
    void Init();

    /// Follows the scrolling; `action` fills a cell's child.
    void InitMsg(UpdateAction action);
    void ClearMsg();

    /// A new, empty cell of the template's size beside the template.
    Node& AddCell(const Node& cellTemplate);
    void SetCell(Node& cell);
    /// Gives children to the cells in view. Those that have one are filled again only with `refreshData`.
    void RefreshList(bool refreshData);

    Handle<ScrollView> scrollRect;
    Handle<Node> childTemplate;
    float offsetRange = 50;  // how far above and below the view a cell's pivot still counts as in view
    std::function<void(Vec2)> dragAction;

private:
    void OnScroll(Vec2 position);
    bool IsInView(const Node& cell) const;
    Node& TakeChild(Node& cell);

    std::string childTemplatePath;
    Vec2 srSize{0};
    UpdateAction updateAction;
    std::vector<Handle<Node>> childList;
    std::vector<ZTUILoopListCellView> cellList;
};

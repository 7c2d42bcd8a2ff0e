#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/layout/placement.h"
#include "engine/ui/scroll_view.h"

namespace engine {

/// A vertical scroll view of equal cells, of which only those in view exist. They are copies of one hidden template.
class RecyclingList : public ScrollView {
public:
    /// Fills a cell with the item of a number from 1.
    using Filler = std::function<void(Node& cell, int number)>;

    void Load(const Element& element) override;

    /// The cell template is the node at the template's `cell` path, else the content's first child, unless one is
    /// given.
    void Init(Filler cellFiller, Node* givenTemplate = nullptr);
    /// Fills the cells in view. The scroll position stays, as far as the new length allows.
    void SetCount(std::size_t itemCount);
    int Count() const { return count; }
    /// Fills the cells in view again.
    void Refill();
    void ScrollToItem(int number);
    /// The cell that shows an item, or none when it is out of view.
    Node* CellOf(int number) const;

protected:
    void OnPlaced() override;

private:
    struct Cell {
        Handle<Node> node;
        int number = 0;  // 0: spare
    };

    Vec2 Pitch() const { return cellTemplate->Size() + spacing; }
    /// From the middle of the content's top edge.
    Vec2 CentreOf(int number) const;
    Node& TakeCell(int number);

    std::string cellPath;
    int columns = 1;
    Vec2 spacing{0, 0};
    Padding padding;

    Filler filler;
    Handle<Node> cellTemplate;
    std::vector<Cell> cells;
    int count = 0;
};

}  // namespace engine

#pragma once

#include "egg_match/items/item.h"

namespace egg_match {

/// A striped egg, which clears its row or its column.
class ItemStriped : public Item {
public:
    void Destroy(Item& item1, Item* item2) override;
    void Check(Item& item1, Item& item2) override;

private:
    void CheckStripes(Item& stripe);
    Routine CheckStripePackage(Item* package);
    /// The rows and columns through the squares within `reach` of `centre`, with the beams that sweep them.
    static std::vector<Square*> SweepCross(const Square& centre, int reach);
    static std::vector<Square*> GetSquaresInRow(const Square& through, bool horizontal);
    void Clear(const std::vector<Square*>& squares, bool spreadJelly);
    void FinishPair(Item& other);
};

}  // namespace egg_match

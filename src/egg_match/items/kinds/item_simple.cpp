/*
 * A plain egg breaks its square's block before removing itself, and leaves swaps to a partner that
 * isn't plain.
 */
#include "egg_match/items/kinds/item_simple.h"

#include "egg_match/board/square.h"

namespace egg_match {

void ItemSimple::Destroy(Item&, Item*) {
    square->DestroyBlock();
    DestroyBehaviour();
}

void ItemSimple::Check(Item& item1, Item& item2) {
    if (!item2.IsPlain()) item2.Check(item2, item1);
}

}  // namespace egg_match

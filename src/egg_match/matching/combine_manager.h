#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "egg_match/matching/bonus_item_combiner.h"
#include "egg_match/matching/combine.h"

namespace egg_match {

class FieldBoard;

/// Finds the matches of a board, merges crossing lines and gives each match its bonus.
class CombineManager {
public:
    using ItemMap = std::unordered_map<const Item*, const Combine*>;

    std::vector<Combine> GetCombines(const FieldBoard& field, M3ItemsTypes prioritise = M3ItemsTypes::NONE);
    /// Also gives the lines as they were found, before any merging or cutting.
    std::vector<Combine> GetCombines(const FieldBoard& field, std::vector<Combine>& allFoundCombines,
                                     M3ItemsTypes prioritise = M3ItemsTypes::NONE);
    /// The members of every match. With `setNextItemType` one member of each is given the match's bonus.
    std::vector<std::vector<Item*>> GetCombinedItems(const FieldBoard& field, bool setNextItemType);
    /// Merges the lines that cross (`d` tells which combine a piece is in) and cuts the rest to a pattern or a line.
    std::vector<Combine> CheckCombines(const ItemMap& d, const std::vector<const Combine*>& foundCombines);

private:
    /// One pass over the rows (`stepRight`) or the columns (`stepDown`).
    void Scan(const FieldBoard& field, Cell step);
    Combine MergeCombines(const Combine& comb1, const Combine& comb2);
    M3ItemsTypes SetNextItemType(Combine& combine, std::vector<Item*>& foundItems);

    std::deque<Combine> runs;  // every run of the last scan, however short
    std::vector<const Combine*> match3Combines;
    ItemMap dic;
    M3ItemsTypes prioritiseItem = M3ItemsTypes::NONE;  // every check drops it, so the shape alone decides
    BonusItemCombiner bonusItemCombiner;
};

}  // namespace egg_match

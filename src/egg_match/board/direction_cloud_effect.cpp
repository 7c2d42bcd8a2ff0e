/*
 * Gathers neighbouring squares with the same direction into groups and stores each group on its
 * squares. A first pass joins squares side by side across the flow and keeps only groups that
 * reach the threshold. A second pass regroups the squares left short, this time also looking along
 * the flow.
 */
#include "egg_match/board/direction_cloud_effect.h"

#include <deque>

#include "egg_match/board/square.h"
#include "egg_match/turn/linq_utils.h"

namespace egg_match {
namespace {

using Group = std::vector<Square*>;

/// Floods a group from a square. With `forPair` it spreads only across the flow.
void GetGroupsSquare(Square& square, std::deque<Group>& groups, Group* group, bool forPair) {
    const std::vector<Square*> candidates = Where(square.GetAllNeghborsCross(), [&](const Square* other) {
        // For a flow along the rows, the squares beside it share its row; otherwise they share its
        // column.
        const bool across = square.direction.row != 0 ? other->row == square.row : other->col == square.col;
        return other->direction == square.direction && (across || !forPair);
    });
    if (!group) {
        const auto joined = std::ranges::find_if(
            groups, [&](const Group& other) { return !candidates.empty() && Contains(other, candidates.back()); });
        group = joined != groups.end() ? &*joined : &groups.emplace_back();
    }
    // Added before the recursion, so the neighbours find this square in the group and do not come
    // back to it.
    AddOnce(*group, &square);
    for (Square* candidate : candidates) {
        // Passing true means that only the starting square can take in neighbours along the flow.
        if (!Contains(*group, candidate)) GetGroupsSquare(*candidate, groups, group, true);
    }
}

void Assign(const std::deque<Group>& groups, int smallest) {
    for (const Group& group : groups) {
        // Squares of a smaller group keep the squaresGroup they had; with a threshold of 3, a pair
        // is passed over.
        if (std::ssize(group) < smallest) continue;
        for (Square* square : group) square->squaresGroup = group;
    }
}

}  // namespace

void DirectionCloudEffect::SetGroupSquares(const std::vector<Square*>& squares, int threshold) {
    std::deque<Group> groups;
    for (Square* square : squares) GetGroupsSquare(*square, groups, nullptr, true);
    Assign(groups, threshold);

    groups.clear();
    for (Square* square : squares) {
        if (std::ssize(square->squaresGroup) < threshold) GetGroupsSquare(*square, groups, nullptr, false);
    }
    // A smallest size of 0 lets every group through, even a single square.
    Assign(groups, 0);
}

}  // namespace egg_match

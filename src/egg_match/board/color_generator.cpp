/*
 * Picks a random colour for a square while avoiding those that already match around it.
 */
#include "egg_match/board/color_generator.h"

#include "egg_match/board/square.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"

namespace egg_match {

int ColorGenerator::GenColor(const Square& square) {
    // At least one colour, so that the draw below has something to choose from.
    const int colors = std::max(LevelManager::Instance->levelData.colorLimit, 1);
    std::vector<int> excluded;
    for (int color = 0; color < colors; ++color) {
        if (square.GetMatchColorAround(color) >= 2) excluded.push_back(color);
    }
    // With 4 colours and 2 excluded, 2 < 3 allows redraws until a free one comes up. With 3
    // excluded the first draw stands, whichever it is.
    int color = Random::Range(0, colors);
    while (Contains(excluded, color) && std::ssize(excluded) < colors - 1) color = Random::Range(0, colors);
    return color;
}

}  // namespace egg_match

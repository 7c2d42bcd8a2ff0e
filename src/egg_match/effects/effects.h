#pragma once

#include "egg_match/prelude.h"
#include "engine/render/sprite.h"

namespace egg_match {

/// Puts effects into the match-3 scene, at the scale of the board in play. Positions are in the world.
class Effects {
public:
    /// A copy of a template that removes itself.
    static Node& Make(std::string_view path, Vec3 position);
    /// A copy of a template that is removed after some seconds.
    static Node& Show(std::string_view path, Vec3 position, float seconds);
    /// An effect of the pool, which goes back by hiding itself; none when the pool has none.
    static Node* ShowPooled(std::string_view name, Vec3 position);

    /// Shell flies, and the piece's picture pops.
    static void Splash(Vec3 position, int color, Sprite picture);
    static void PopUpScore(int points, Vec3 position, int color);
    /// A line across the board, by its language key.
    static void Announce(const std::string& key);
    static void PlaySound(const std::string& name);

    /// For looks alone, which must not change what happens on the board.
    static RandomSource& Chance();
};

}  // namespace egg_match

#pragma once

namespace egg_match {

enum class M3GameState {
    Map,
    PrepareGame,
    RegenLevel,
    Tutorial,
    Pause,
    Playing,
    GameOver,
    ChangeSubLevel,
    PreWinAnimations,
    Win,
    WaitForPopup,
    WaitAfterClose,
    BlockedGame,
    BombFailed,
};

/// The names are part of the keys that the stocks are saved under.
enum class M3BoostType {
    ExtraMoves,
    Packages,
    Stripes,
    ExtraTime,
    Bomb,
    MulticolorCandy,
    FreeMove,
    ExplodeArea,
    Marmalade,
    None
};

enum class M3LIMIT { MOVES, TIME };

/// The names are those of the templates in assets/Blocks.
enum class M3SquareTypes {
    NONE,  // a hole
    EmptySquare,
    SugarSquare,
    WireBlock,
    SolidBlock,
    ThrivingBlock,
    JellyBlock,
    SpiralBlock,  // no block, but a spiral piece
    UndestrBlock,
    BigBlock,
};

/// The names are those that the pool knows the pieces by.
enum class M3ItemsTypes {
    NONE,
    MULTICOLOR,
    MARMALADE,
    PACKAGE,
    VERTICAL_STRIPED,
    HORIZONTAL_STRIPED,
    INGREDIENT,
    SPIRAL,
    TimeBomb
};

enum class M3CollectingTypes { Destroy, ReachBottom, Spread, Clear };

/// Where a target's number comes from.
enum class M3SetCount { Manually, FromLevel };

constexpr bool IsStriped(M3ItemsTypes type) {
    return type == M3ItemsTypes::VERTICAL_STRIPED || type == M3ItemsTypes::HORIZONTAL_STRIPED;
}

/// The bonuses that matches make.
constexpr bool IsSpecial(M3ItemsTypes type) {
    return type >= M3ItemsTypes::MULTICOLOR && type <= M3ItemsTypes::HORIZONTAL_STRIPED;
}

/// A number that tells one piece or block from all others, and is never a colour.
inline int NextHashCode() {
    static int last = 1000;
    return ++last;
}

}  // namespace egg_match

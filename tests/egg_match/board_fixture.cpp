/*
 * Turns the short text form of a level into the XML the game loads, and plays moves on it. `Start`
 * drops the last attempt, writes the level under a fresh number through `Store` and `FieldXml`,
 * then builds an `Attempt` from that number. `Swap` and `SwapAndHold` need that attempt, so
 * `Start` comes first.
 */
#include "egg_match/board_fixture.h"

#include "egg_match/turn/game_blocker.h"
#include "engine/core/enum_names.h"
#include "engine/core/strings.h"

namespace egg_match {
namespace {

/// The letter of each kind of piece, at its number.
constexpr std::string_view kindLetters = ".MNPVHIST";

std::string FieldXml(const TestLevel& level) {
    // When `blocks` or `flow` is given, it must have a row for each row of `pieces`, and `blocks`
    // as many letters in each, since both are indexed by the same row and column.
    const auto pieces = Words(level.pieces), blocks = Words(level.blocks), flow = Words(level.flow);
    std::string rows, placed;
    for (int row = 0; row < std::ssize(pieces); ++row) {
        std::string stacks;
        for (int col = 0; col < std::ssize(pieces[row]); ++col) {
            stacks += {blocks.empty() ? '.' : blocks[row][col], ' '};
            const char letter = pieces[row][col];
            if (letter == '?') continue;
            const bool egg = std::isdigit(letter);
            // A `.` takes colours 1, 2, 3 in turn along rows and columns, so neighbours differ:
            // column 2, row 1 gives 1 + 3 % 3 = 1.
            const int color = egg ? letter - '0' : letter == '.' ? 1 + (col + row) % 3 : 0;
            const auto type = static_cast<M3ItemsTypes>(egg ? 0 : kindLetters.find(letter));
            placed += Format(R"(<Piece at="{0} {1}" type="{2}" color="{3}"/>)", col, row, EnumName(type), color);
        }
        const std::string ways =
            flow.empty() ? std::string(pieces[row].size(), row == 0 ? 'D' : 'd') : std::string(flow[row]);
        rows += Format(R"(<Row blocks="{0}" flow="{1}"/>)", stacks, ways);
    }
    return R"(<Field bombTimer="2">)" + rows + placed + level.field + "</Field>";
}

}  // namespace

void BoardTest::Store(int number, const TestLevel& level) {
    std::string fields;
    for (int board = 0; board < level.boards; ++board) fields += FieldXml(level);
    WriteAsset(Format("Levels/Level_{0}.xml", number),
               Format(R"(<Level target="{0}" colorLimit="{1}" {2}><SubTarget count="1"/>{3}</Level>)", level.kind,
                      level.colorLimit, level.rules, fields));
    WriteAsset(Format("Levels/Targets/TargetLevel{0}.xml", number), "<TargetLevel>" + level.targets + "</TargetLevel>");
}

void BoardTest::Start(const TestLevel& level, int seed) {
    attempt.reset();
    Store(++lastNumber, level);
    attempt.emplace(lastNumber, seed);
}

void BoardTest::Swap(Cell from, Cell to) {
    attempt->Drag({from, to});
    attempt->Settle();
}

// Use it for the first move after `Start`: the wait ends once `moveID` leaves 0, so on a later
// move it would not wait at all.
std::string BoardTest::SwapAndHold(Cell from, Cell to) {
    attempt->Drag({from, to});
    while (Manager().IsSwitching() && Manager().moveID == 0) attempt->Run(0.001f);
    Node& hold = Manager().node().AddChild("hold");
    hold.Add<GameBlocker>();
    attempt->Run(8);

    std::string picture;
    for (const Square* square : Manager().field().squaresArray) {
        if (square->col == 0 && square->row > 0) picture += ' ';
        picture += square->GetItem() ? kindLetters[static_cast<int>(square->GetItem()->currentType)] : 'x';
    }
    // With the blocker gone falling can go on, so a caller may still `Settle` the turn.
    hold.Destroy();
    return picture;
}

}  // namespace egg_match

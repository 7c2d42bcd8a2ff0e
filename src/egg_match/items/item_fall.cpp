// How a piece falls along its line, through teleports and round obstacles.
#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/effects/teleport_director.h"
#include "egg_match/items/item.h"
#include "egg_match/matching/combine.h"
#include "egg_match/targets/target.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"

namespace egg_match {
namespace {

// The curve gives the speed by time since the start of the fall: at a value of 3 the piece moves 6
// units a second, or 0.12 in a frame of 0.02 seconds.
constexpr float speedPerCurveUnit = 2;
constexpr float closestGap = 0.9f;  // squares between two falling pieces
constexpr float matchDelay = 0.2f;  // seconds from a landing to its look for matches

/// The half of the world on one side of an edge of a square: the side that `inward` points to.
Rect HalfPlane(const Square& square, Vec2 inward) {
    constexpr float far = 1000;
    // The edge lies half a step against inward from the centre. For inward (0, -1) it is at local
    // (0, 0.5), and half.max.y is set to it, so the rectangle keeps what lies below. An axis where
    // inward is zero keeps its full width.
    const Vec2 edge = square.node().LocalToWorld({-inward / 2.f, 0});
    Rect half{edge - far, edge + far};
    for (int axis = 0; axis < 2; ++axis) {
        if (inward[axis] != 0) (inward[axis] > 0 ? half.min : half.max)[axis] = edge[axis];
    }
    return half;
}

}  // namespace

void Item::SnapToSquare() {
    if (square) MoveTo(square->GetPosition());
}

void Item::Enter() {
    MoveTo(square->GetPosition() - square->GetFallStep());
    // StartFallingTo ignores a piece without needFall, so the flag must be set first.
    needFall = true;
    StartFallingTo({{square->GetPosition(), square}});
}

void Item::CheckSquareBelow() {
    if (falling || destroying || !square || LevelManager::Instance->StopFall()) return;
    // The way straight on comes first. The diagonals are tried only if this has not set the piece
    // falling.
    square->CheckFallOut();
    if (!falling) CheckNearEmptySquares();
}

void Item::ReplaceCurrentSquareToFalling(Square& target) {
    // Also records the square left behind as previousSquare, without which StartFalling does
    // nothing.
    TakeSquare(target);
    needFall = true;
    StartFalling();
}

void Item::StartFalling() {
    if (square && previousSquare) StartFallingTo(GenerateWaypoints(*square));
}

void Item::StartFallingSides() {
    StartFallingTo({{square->GetPosition()}});
}

// The target is claimed before the piece moves, so other pieces see it as taken during the whole
// fall. The old square is emptied first, while square still points to it.
void Item::TakeSquare(Square& target) {
    LeaveSquare();
    previousSquare = std::exchange(square, &target);
    target.SetItem(this);
}

void Item::LeaveSquare() const {
    // If another piece has already taken the square, it must not be wiped from it.
    if (square && square->GetItem() == this) square->SetItem(nullptr);
}

void Item::CheckNearEmptySquares() {
    if (!square->CanGoOut()) return;
    const Cell ahead = square->direction;
    // The two squares diagonally ahead, relative to the direction of flow. The first that passes
    // CheckNearSquare is taken.
    for (const Cell diagonal : {ahead - ahead.Turned(), ahead + ahead.Turned()}) {
        Square* candidate = field->GetSquare(square->GetCell() + diagonal);
        if (!CheckNearSquare(candidate)) continue;
        TakeSquare(*candidate);
        needFall = true;
        StartFallingSides();
        return;
    }
}

bool Item::CheckNearSquare(const Square* candidate) const {
    if (!candidate || candidate->GetItem() || !candidate->CanGoInto()) return false;
    // Sliding against the flow, or back up its own line, could send a piece round in circles.
    if (candidate->direction != square->direction || Contains(square->sequenceBeforeThisSquare, candidate))
        return false;
    return !candidate->IsItemAbove() && GetBarrierBefore(*candidate);
}

// A square with a linkedEnterSquare is open to a sideways slide only when IsHaveSolidAbove reports
// something solid above it.
bool Item::GetBarrierBefore(const Square& candidate) {
    return !candidate.linkedEnterSquare || candidate.IsHaveSolidAbove();
}

std::vector<Item::Waypoint> Item::GenerateWaypoints(const Square& target) const {
    std::vector<Waypoint> waypoints;
    const Square* from = previousSquare.Ptr();
    for (const Square* to : field->GetWaypoints(*previousSquare, target)) {
        const bool teleported = from->teleportDestination == to;
        // A teleport adds three waypoints: the far edge of the square it leaves, an instant jump
        // to the near edge of the one it reaches, and that square's centre. Each names a gate, so
        // PassGate can cut the sprite off at the edge.
        if (teleported) {
            waypoints.push_back({from->GetPosition() + from->GetFallStep() / 2.f, from, true});
            waypoints.push_back({to->GetPosition() - to->GetFallStep() / 2.f, to, false, true});
        }
        waypoints.push_back({to->GetPosition(), teleported ? to : nullptr});
        from = to;
    }
    // FallingCor reads the first waypoint without a test, so the list must not be empty.
    if (waypoints.empty()) waypoints.push_back({target.GetPosition()});
    return waypoints;
}

void Item::StartFallingTo(std::vector<Waypoint> waypoints) {
    if (falling || !needFall) return;
    // An earlier fall may still be waiting out its landing delay. Stopping it keeps its search for
    // matches from running in the middle of the new fall.
    fall.Stop();
    fall = StartRoutine(FallingCor(std::move(waypoints)));
}

Routine Item::FallingCor(std::vector<Waypoint> waypoints) {
    LevelManager& manager = *LevelManager::Instance;
    needFall = landing = false;
    falling = true;
    manager.FindMatches();
    PassGate(waypoints.front());

    for (float time = 0; !waypoints.empty();) {
        co_await NextFrame();
        // A bonus that has put itself on its square to explode there has ended its fall.
        if (!falling) co_return;
        // The clock of the fall stands still as well, so the piece goes on at the speed it had
        // before the stop.
        if (manager.StopFall()) continue;
        time += Clock::Delta();
        Advance(waypoints, manager.fallingCurve.Evaluate(time) * speedPerCurveUnit * Clock::Delta());
    }

    // An empty waypoint has no gate, which takes the mask off.
    PassGate({});
    previousSquare = nullptr;
    falling = false;
    landing = true;
    if (!destroying) anim->SetTrigger("stop");
    Effects::PlaySound("land");
    // landing stays true through this wait, and a piece destroyed during it looks for no matches.
    co_await Seconds(manager.waitAfterFall + matchDelay);
    landing = false;
    if (destroying) co_return;
    MatchAfterLanding();
    OnStopFall();
}

// Moves by stride along the waypoints and carries what is left past each one: with 0.5 to go and a
// waypoint 0.2 away, 0.3 remains for the next. This keeps the speed even across squares.
void Item::Advance(std::vector<Waypoint>& waypoints, float stride) {
    while (!waypoints.empty()) {
        // A copy, because waypoints may be added below and that can move the vector's storage.
        const Waypoint step = waypoints.front();
        const Vec2 way = step.destPosition - GetPosition();
        const float distance = step.instant ? 0 : glm::length(way);

        // Past the middle of its last step a piece takes the next square, so that it does not stop at each one.
        if (waypoints.size() == 1 && distance - stride < field->squareHeight / 2 && !destroying) {
            if (Square* next = square->GetOpenNextSquare()) {
                // Must come before GenerateWaypoints, which starts its route from the
                // previousSquare set here.
                TakeSquare(*next);
                for (const Waypoint& further : GenerateWaypoints(*next)) waypoints.push_back(further);
            }
        }

        // Measured again at each waypoint, because both the position and the next square may have
        // changed.
        stride = std::min(stride, RoomAhead());
        if (distance > stride) return MoveTo(GetPosition() + way * (stride / distance));
        // An instant step has distance 0, so the jump is made in the same frame, even with no
        // stride left.
        MoveTo(step.destPosition);
        stride -= distance;
        waypoints.erase(waypoints.begin());
        if (!waypoints.empty()) PassGate(waypoints.front());
    }
}

// With a square height of 1, a falling leader 1.2 away leaves 0.3 of room, and one 0.8 away leaves
// none. Without a falling leader the limit is one square height.
float Item::RoomAhead() const {
    const Item* leader = square->nextSquare ? square->nextSquare->GetItem() : nullptr;
    if (!leader || !leader->falling) return field->squareHeight;
    return std::max(glm::distance(GetPosition(), leader->GetPosition()) - closestGap * field->squareHeight, 0.f);
}

void Item::PassGate(const Waypoint& waypoint) {
    const Square* gate = waypoint.gate.Ptr();
    spriteRenderer->mask.reset();
    if (!gate) return;
    // On the way out the part behind the exit edge stays visible, and on the way in the part past
    // the entry edge does.
    spriteRenderer->mask = HalfPlane(*gate, waypoint.leaving ? -gate->GetFallStep() : gate->GetFallStep());
    if (gate->teleport) gate->teleport->StartTeleport();
}

void Item::MatchAfterLanding() {
    for (const Square* neighbour : square->GetAllNeghborsCross()) {
        const Item* other = neighbour->GetItem();
        // A neighbour of the same colour is still falling. It runs this same check when it lands,
        // and may then complete a larger match.
        if (other && other->falling && other->GetColor() == GetColor()) return;
    }
    for (const Combine& combine : GetMatchesAround()) {
        // A match that holds a bonus made a moment ago is left for the turn to sweep up whole.
        if (std::ranges::any_of(combine.items, &Item::dontDestroyForThisCombine)) continue;
        // Set before the pieces are destroyed, because DestroyBehaviour turns nextType into the
        // bonus. This piece inherits it if it is in the match, otherwise the first one does.
        if (combine.nextType != M3ItemsTypes::NONE)
            (combine.Contains(this) ? this : combine.items.front())->nextType = combine.nextType;
        if (StandsOnJelly()) LevelManager::Instance->levelData.targetObject->CheckSquares(SquaresOf(combine.items));
        const std::optional<Vec3> centre = LevelManager::CentreOfPlainMatch(combine.items);
        for (Item* item : combine.items) item->DestroyItem();
        if (centre) LevelManager::Match(*centre);
    }
}

}  // namespace egg_match

/*
 * Drives a level from loading to its result through SetGameStatus, which stores the new state and
 * starts what belongs to it. PrepareGame clears the old level, loads the new one and builds its
 * boards side by side. WaitForPopup and ChangeSubLevel send the camera to the board in play, and
 * the end of that flight calls GameStart, which sets Playing. Points enter through AddScore, which
 * brings the stars and the target counters up to date. The queries for squares and pieces work on
 * the board in play, so they depend on currentSubLevel.
 */
#include "egg_match/turn/level_manager.h"

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/items/item.h"
#include "egg_match/level/loading_manager.h"
#include "egg_match/matching/ai.h"
#include "egg_match/matching/combine_manager.h"
#include "egg_match/turn/linq_utils.h"
#include "egg_match/turn/object_pooler.h"
#include "egg_match/turn/waits.h"
#include "engine/render/camera.h"

namespace egg_match {
namespace {

using enum M3GameState;

constexpr int mostColors = 4;

// World units.
constexpr Vec3 firstBoardPosition{-0.9f, 0, -10};
constexpr float boardSpacing = 15;
constexpr float cameraRunUp = 10;
constexpr float cameraSpeed = 10;

// Seconds.
constexpr float pauseAfterFlight = 0.5f;
constexpr float idleDirectionPeriod = 3;

// Squares without a piece are dropped, so the result may be shorter than the input and its places
// need not match.
std::vector<Item*> ItemsOn(const std::vector<Square*>& squares) {
    std::vector<Item*> items;
    items.reserve(squares.size());
    for (const Square* square : squares) items.push_back(square->GetItem());
    return WhereNotNull(std::move(items));
}

}  // namespace

// Both are defined here because the unique_ptr member needs the complete CombineManager to destroy
// it.
LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

void LevelManager::Load(const Element& element) {
    element.Read("currentLevel", currentLevel);
    element.Read("fieldBoard", FieldBoardTemplate);
    element.Read("stripesEffect", stripesEffect);
    element.Read("winTrail", winTrail);
    element.Read("fallingCurve", fallingCurve);
    element.Read("waitAfterFall", waitAfterFall);
    element.Read("boostColorfullBomb", BoostColorfullBomb);
    element.Read("boostPackage", BoostPackage);
    element.Read("boostStriped", BoostStriped);
    element.Read("boostMarmalade", BoostMarmalade);
}

void LevelManager::InitScene() {
    ObjectPooler::Instance->Init();
    AI::Instance->Init();
    Instance->Init();
}

void LevelManager::Init() {
    if (!m_camera) m_camera = node().FindBelow<Camera>();
}

void LevelManager::OnFrame() {
    // A turn that came to rest during a pause is ended here, once play has resumed and no swap,
    // boost or flight is under way.
    if (turnEndDue && gameStatus == Playing && !IsBusy()) EndTurn();
    HandleTouches();
}

void LevelManager::SetGameStatus(M3GameState status) {
    gameStatus = status;
    switch (status) {
        case M3GameState::PrepareGame: PrepareGame(); break;
        case WaitForPopup:
            // The old loop must stop first, or two would animate the same pieces.
            idleDirection.Stop();
            idleDirection = StartRoutine(IdleItemsDirection());
            StartRoutine(AnimateField(field().GetPosition()));
            break;
        case Tutorial: OnWaitForTutorial.Emit(); break;
        case Playing:
            AI::Instance->CheckPossibleCombines();
            OnPlaying.Emit();
            break;
        case ChangeSubLevel:
            if (currentSubLevel == GetLastSubLevel()) break;
            // This comes before the flight because field() follows currentSubLevel; in the other
            // order the camera would fly to the board just finished.
            SetCurrentSubLevel(currentSubLevel + 1);
            StartRoutine(AnimateField(field().GetPosition()));
            break;
        case PreWinAnimations: StartRoutine(PreWinAnimationsCor()); break;
        case Win: OnWin.Emit(); break;
        case GameOver:
        case BombFailed:
            Effects::PlaySound("lose");
            OnLose.Emit();
            break;
        default: break;
    }
}

void LevelManager::GameStart() {
    // The first board is no change of board, so it sends no signal.
    if (currentSubLevel != 1) OnSublevelChanged.Emit();
    SetGameStatus(Playing);
}

void LevelManager::PrepareGame() {
    // Whatever is left of an earlier level goes.
    StopAllRoutines();
    for (const Handle<FieldBoard>& board : fieldBoards) {
        // Pieces hang below their board's node and would be destroyed with it, so they are first
        // switched off and moved to the pool.
        for (const Handle<Item>& item : board->node().FindAllBelow<Item>()) {
            item->SetActive(false);
            item->node().SetParent(At("Pool"));
        }
        board->node().Destroy();
    }
    for (const Handle<Node>& effect : At("Effects").Children()) effect->Destroy();
    fieldBoards.clear();
    animateItems.clear();
    lastTouchedItem = lastDraggedItem = lastSwitchedItem = nullptr;
    // Stopping the routines can cut a camera flight short before it clears animStarted. Left set,
    // the flag would make the next AnimateField return at once, and play would not begin.
    dragBlocked = boostPending = findMatchesStarted = turnEndDue = animStarted = skipWin = false;
    ActivatedBoostType = M3BoostType::None;
    Score = stars = moveID = 0;

    if (!LoadLevel(currentLevel)) return Log::Error("egg match has no level {}", currentLevel);
    AI::Instance->CheckPossibleCombines();
    // Must follow LoadLevel, which replaces the whole of levelData and with it the index written
    // here.
    SetCurrentSubLevel(1);
    OnEnterGame.Emit();
    GenerateLevel();
    levelLoaded = true;
    OnLevelLoaded.Emit();
}

bool LevelManager::LoadLevel(int level) {
    levelLoaded = false;
    std::optional<LevelData> loaded = LoadingManager::LoadForPlay(level);
    if (!loaded) return false;
    levelData = std::move(*loaded);
    // A level may ask for fewer colours but not more: 6 becomes 4, while 3 stays 3.
    levelData.colorLimit = std::min(levelData.colorLimit, mostColors);
    for (const FieldData& data : levelData.fields) {
        auto& board = Scene::Instantiate(FieldBoardTemplate, At("Level"))->Get<FieldBoard>();
        // The board keeps a pointer into levelData.fields, so levelData must neither be replaced
        // nor have its fields resized while the boards are in use.
        board.fieldData = &data;
        fieldBoards.emplace_back(board);
    }
    return true;
}

void LevelManager::GenerateLevel() {
    // Boards stand in a row along x, at -0.9, 14.1, 29.1 and so on.
    Vec3 position = firstBoardPosition;
    for (const Handle<FieldBoard>& board : fieldBoards) {
        board->node().SetPosition(position);
        board->CreateField();
        position.x += boardSpacing;
    }
    // This has to precede the recount below, which overwrites count for block goals. It also
    // shifts the remaining counters, so it must happen before a flight holds the address of one.
    std::erase_if(levelData.TargetCounters, [](const TargetCounter& counter) {
        return counter.targetLevel.setCount == M3SetCount::FromLevel && counter.count == 0;
    });
    for (TargetCounter& counter : levelData.TargetCounters) counter.GetCount(false);
    // The camera starts to the right of the last board and so passes the later boards on its way
    // to the first.
    m_camera->node().SetPosition({fieldBoards.back()->GetPosition() + Vec2(cameraRunUp, 0), 0});
    SetPreBoosts();
}

void LevelManager::SetPreBoosts() {
    using enum M3ItemsTypes;
    for (const auto& [count, type] : {std::pair(&BoostPackage, PACKAGE),
                                      {&BoostColorfullBomb, MULTICOLOR},
                                      {&BoostStriped, VERTICAL_STRIPED},
                                      {&BoostMarmalade, MARMALADE}}) {
        // The exchange spends the boost: its number drops to 0, and a restart of the level does
        // not grant it again.
        for (Item* item : field().GetRandomItems(std::exchange(*count, 0))) {
            // VERTICAL_STRIPED in the table stands for both directions; each piece draws its own.
            item->SetType(IsStriped(type) ? RandomStripe() : type, false);
        }
    }
}

M3ItemsTypes LevelManager::RandomStripe() {
    return Random::Range(0, 2) == 0 ? M3ItemsTypes::VERTICAL_STRIPED : M3ItemsTypes::HORIZONTAL_STRIPED;
}

// Keeps the two numbers in step: boards count from 1 here and from 0 in levelData, so board 2 has
// index 1.
void LevelManager::SetCurrentSubLevel(int subLevel) {
    currentSubLevel = subLevel;
    levelData.currentSublevelIndex = subLevel - 1;
}

Routine LevelManager::AnimateField(Vec2 destination) {
    // While one flight is under way, a further call ends at once and its destination is dropped.
    if (std::exchange(animStarted, true)) co_return;
    Node& camera = m_camera->node();
    // The speed is fixed, so the time grows with the distance: 10 units take 1 second. The zoom
    // gets the same time and ends with the move.
    const float seconds = glm::distance(Vec2(camera.Position()), destination) / cameraSpeed;
    Tween::Field(m_camera, m_camera->orthographicSize, cameraSize, seconds);
    co_await Tween::Move(camera, Vec3(destination, 0), seconds).SetEase(Ease::InOutSine);
    co_await Seconds(pauseAfterFlight);
    // Cleared before GameStart, so that whatever its signals set off can start a new flight.
    animStarted = false;
    GameStart();
}

Routine LevelManager::IdleItemsDirection() {
    while (true) {
        co_await Seconds(idleDirectionPeriod);
        const std::vector<Square*> squares = Where(field().squaresArray, &Square::IsAvailable);
        // With no squares the test is never run, so squares[0] is not touched.
        const bool oneWay = std::ranges::all_of(
            squares, [&](const Square* square) { return square->direction == squares[0]->direction; });

        std::vector<std::vector<Square*>> groups;
        // Squares of one group carry the same list, so each group is taken once.
        for (const Square* square : squares) AddOnce(groups, square->squaresGroup);
        // The group with the highest place in the sequence goes first; equal ones keep the order
        // in which they were found.
        std::ranges::stable_sort(groups, std::greater(), [](const std::vector<Square*>& group) {
            return std::ranges::max(group, {}, &Square::orderInSequence)->orderInSequence;
        });
        for (const std::vector<Square*>& group : groups) {
            // Asked before each group, so a move by the player ends the round early. A board that
            // flows one way throughout shows no hints.
            if (oneWay || gameStatus != Playing || IsBusy()) break;
            const WaitForSecCustom wait;
            const std::vector<Item*> items = ItemsOn(group);
            // A piece that finishes stops the wait through its copy, which lets the next group
            // begin; a group without pieces is not waited for.
            for (Item* item : items) item->DirectionAnimation([wait] { wait.Stop(); });
            while (!items.empty() && wait.keepWaiting()) co_await NextFrame();
        }
        co_await Seconds(1);
    }
}

void LevelManager::AddScore(int points) {
    Score += points;
    CheckStars();
}

// A single gain may pass several marks: with marks at 1000, 2000 and 3000, a score of 2500 gives 2
// stars at once. The counters are told even when no star is added, since some of them count
// points.
void LevelManager::CheckStars() {
    while (stars < 3 && Score >= levelData.StarScore(stars + 1)) ++stars;
    for (TargetCounter& counter : levelData.TargetCounters) counter.CheckScore();
}

void LevelManager::CheckBottom() {
    for (TargetCounter& counter : levelData.TargetCounters) counter.CheckBottom();
}

std::optional<Vec3> LevelManager::CentreOfPlainMatch(const std::vector<Item*>& items) {
    // The test for an empty list also guards the division below.
    if (items.empty() || std::ranges::any_of(items, IsSpecial, &Item::currentType)) return std::nullopt;
    Vec3 sum(0);
    for (const Item* item : items) sum += item->node().Position();
    return sum / static_cast<float>(items.size());
}

CombineManager& LevelManager::GetCombineManager() {
    if (!m_combineManager) m_combineManager = std::make_unique<CombineManager>();
    return *m_combineManager;
}

Square* LevelManager::GetSquare(int col, int row, bool safe) const {
    return field().GetSquare(col, row, safe);
}

// The two corners span a block of three by three that includes the square itself.
std::vector<Square*> LevelManager::GetSquaresAroundSquare(const Square& square) const {
    return field().GetFieldSeqment(square.GetCell() + stepUp + stepLeft, square.GetCell() + stepDown + stepRight);
}

std::vector<Square*> LevelManager::GetRowSquare(int row) const {
    // Both ends belong to the range, hence the minus one: 9 columns run from 0 to 8.
    return field().GetFieldSeqment({0, row}, {field().fieldData->maxCols - 1, row});
}

std::vector<Square*> LevelManager::GetColumnSquare(int col) const {
    return field().GetFieldSeqment({col, 0}, {col, field().fieldData->maxRows - 1});
}

std::vector<Item*> LevelManager::GetRow(int row) const {
    return ItemsOn(GetRowSquare(row));
}

std::vector<Item*> LevelManager::GetColumn(int col) const {
    return ItemsOn(GetColumnSquare(col));
}

std::vector<Item*> LevelManager::GetItemsAround8(const Square& square) const {
    // Only the piece on the centre square is left out; if that square is empty, the result equals
    // that of GetItemsAround9.
    return Where(GetItemsAround9(square), [&](const Item* item) { return item->square != &square; });
}

std::vector<Item*> LevelManager::GetItemsAround9(const Square& square) const {
    return ItemsOn(GetSquaresAroundSquare(square));
}

void LevelManager::StripedShow(Vec3 position, bool horizontal) const {
    // The effect lies along the row as it is, and a quarter turn sets it along the column.
    Effects::Show(stripesEffect, position, 1).SetLocalEuler({0, 0, horizontal ? 0 : -90});
    Effects::PlaySound("stripe");
}

}  // namespace egg_match

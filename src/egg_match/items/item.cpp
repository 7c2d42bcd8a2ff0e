/*
 * Holds what the kinds of piece share: loading, the reset for reuse, placing on a square, colour
 * and looks, together with the reference that notices reuse. OnCreate looks up the parts once, and
 * InitItem wipes the state of the last use each time the piece is enabled. PutOn then links piece
 * and square to each other, which the methods for colour generation, matches and nudging rely on.
 * The new instanceID given at each reset is what lets ItemRef tell one use of a pooled object from
 * the next.
 */
#include "egg_match/items/item.h"

#include <stdexcept>

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/items/i_colorable_component.h"
#include "egg_match/items/plus_five_bonus.h"
#include "egg_match/matching/combine_manager.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/object_pooler.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"

namespace egg_match {

// InitItem does not reset these values, so they carry over from one use of the pooled object to
// the next.
void Item::Load(const Element& element) {
    element.Read("type", currentType);
    element.Read("combinable", Combinable);
    element.Read("combinableWithBonus", CombinableWithBonus);
    element.Read("activateByExplosion", ActivateByExplosion);
    element.Read("staticOnStart", StaticOnStart);
    element.Read("score", scoreForItem);
    element.Read("spawnAmount", SpawnAmount);
    element.Read("plusTime", plusTime);
}

void Item::OnCreate() {
    node().name = "item " + EnumName(currentType);
    itemAnimTransform = At("Sprite");
    spriteRenderer = Get<SpriteRenderer>("Sprite");
    anim = Get<Animator>();
    // May stay null for a kind without colours, so the colour methods test it.
    colorableComponent = TryGet<IColorableComponent>();
}

void Item::OnEnable() {
    InitItem();
}

void Item::InitItem() {
    // Makes each ItemRef from the last use stale, and serves GetColor as a colour that matches no
    // other piece.
    instanceID = NextHashCode();
    square = previousSquare = nullptr;
    itemForEditor.reset();
    nextType = M3ItemsTypes::NONE;
    explodedColor.reset();
    marmaladeTarget = nullptr;
    dragThis = falling = needFall = landing = destroying = destroyNext = false;
    dontDestroyForThisCombine = globalExplEffect = isTarget = tutorialItem = tutorialUsableItem = false;

    dontDestroyOnThisMove = animationFinished = false;
    if (plusTimeObj) plusTimeObj->node().Destroy();
    plusTimeObj = nullptr;
    // Running tweens have to end before the transform is reset below, or they would go on moving
    // the piece in its new use.
    Tween::KillAll(node());
    Tween::KillAll(itemAnimTransform);
    spriteRenderer->mask.reset();
    HideSprites(false);
    ResetAnimTransform();
    SetOrder(restingOrder);
    anim->SetEnabled(true);
}

void Item::PutOn(Square& place) {
    field = place.field;
    if (node().Parent() != field->GameField.Ptr()) node().SetParent(*field->GameField);
    node().SetLocalScale(scale);
    // Both directions are set here: the piece knows its square and the square its piece.
    // SnapToSquare needs the first.
    square = &place;
    place.SetItem(this);
    SnapToSquare();

    // Neighbours breathe out of step with each other.
    anim->SetBool("ingredient_idle", currentType == M3ItemsTypes::INGREDIENT);
    anim->SetFloat("ingredient_offset", Effects::Chance().Value());
    anim->Play("idle", Effects::Chance().Value());
}

// False means that the event is not known here. Names are compared letter by letter, so the
// spelling has to match what the animation sends.
bool Item::OnAnimationEvent(std::string_view name, std::string_view) {
    if (name == "SetAppeared") {
        anim->SetBool("package_idle", IsSpecial(currentType));
    } else if (name == "SetDissapeared") {
        SmoothDestroy();
    } else if (name == "SetAnimationDestroyingFinished") {
        animationFinished = true;
    } else {
        return false;
    }
    return true;
}

std::vector<IItemInterface*> Item::GetItemInterfaces() const {
    std::vector<IItemInterface*> kinds;
    for (const Handle<Item>& item : node().FindAllBelow<Item>()) kinds.push_back(item.Ptr());
    return kinds;
}

// Null when the pool has nothing to give. The copy points at the square, but SetItem is not
// called, so the square keeps the original. Its picture starts hidden, and it keeps its own
// instanceID, so an ItemRef to the original does not accept it.
Item* Item::DeepCopy() const {
    Item* copy = ObjectPooler::Instance->GetPooled<Item>(IsPlain() ? "Item" : EnumName(currentType));
    if (!copy) return nullptr;
    if (HasColor()) copy->SetColor(GetColor());
    // Follows SetColor, which picks a sprite by colour, so that the copy ends up with the very
    // picture shown now.
    copy->spriteRenderer->sprite = GetSprite();
    copy->HideSprites(true);
    copy->field = field;
    copy->square = square;
    copy->previousSquare = previousSquare;
    copy->itemForEditor = itemForEditor;
    copy->nextType = nextType;
    for (bool Item::*flag : {&Item::falling, &Item::needFall, &Item::destroying, &Item::destroyNext,
                             &Item::dontDestroyForThisCombine, &Item::dontDestroyOnThisMove, &Item::globalExplEffect,
                             &Item::isTarget, &Item::tutorialItem, &Item::tutorialUsableItem}) {
        copy->*flag = this->*flag;
    }
    return copy;
}

bool Item::IsBottom() const {
    return square && square->IsBottom();
}

// Plain pieces and spirals lose the property while the game is Playing; other kinds keep what was
// loaded.
bool Item::IsStaticOnStart() const {
    const bool freedByPlay = IsPlain() || currentType == M3ItemsTypes::SPIRAL;
    return StaticOnStart && !(freedByPlay && LevelManager::Instance->gameStatus == M3GameState::Playing);
}

// The instanceID stands in for a missing colour, so that two such pieces do not compare as equal.
int Item::GetColor() const {
    return colorableComponent && Combinable ? colorableComponent->color : instanceID;
}

void Item::SetColor(int color) {
    if (colorableComponent) colorableComponent->SetColor(color);
    LevelManager::Instance->levelData.SetItemTarget(*this);
}

// Needs the square to be set, as RandomizeColor reads it.
void Item::GenColor() {
    if (colorableComponent) colorableComponent->RandomizeColor();
    LevelManager::Instance->levelData.SetItemTarget(*this);
}

bool Item::HasColor() const {
    return Combinable && currentType != M3ItemsTypes::MULTICOLOR && currentType != M3ItemsTypes::INGREDIENT;
}

// Not a mere query: each call adds the number of combines found to the manager's combo, so asking
// twice counts them twice. The piece must stand on a square.
std::vector<Combine> Item::GetMatchesAround() const {
    LevelManager& manager = *LevelManager::Instance;
    Combine group;
    group.ConvertToCombine(square->FindMatchesAround(Combine::shortestLine));
    std::vector<Combine> combines = manager.GetCombineManager().CheckCombines({}, {&group});
    manager.combo += static_cast<int>(combines.size());
    return combines;
}

// Null at the edge of the board; the piece itself must have a square.
Item* Item::GetLeftItem() const {
    return square->GetNeighborLeft() ? square->GetNeighborLeft()->GetItem() : nullptr;
}

Item* Item::GetTopItem() const {
    return square->GetNeighborTop() ? square->GetNeighborTop()->GetItem() : nullptr;
}

// Adds a marker in timed levels while the board has fewer than SpawnAmount: with 2 allowed and 1
// present this piece gets one, with 2 present it does not. The marker hangs on the picture and so
// moves with it.
void Item::CheckPlusFive() {
    if (plusTime.empty() || !LevelManager::Instance->levelData.IsTimed()) return;
    const auto marked =
        std::ranges::count_if(field->GetItems(), [](const Item* item) { return bool(item->plusTimeObj); });
    if (marked < SpawnAmount) plusTimeObj = Scene::Instantiate(plusTime, *itemAnimTransform)->Get<PlusFiveBonus>();
}

void Item::OnNextMove() {
    dontDestroyOnThisMove = false;
}

std::vector<Handle<SpriteRenderer>> Item::GetSpriteRenderers() const {
    return node().FindAllBelow<SpriteRenderer>();
}

Sprite Item::GetSprite() const {
    return spriteRenderer->sprite;
}

void Item::SetOrder(int order, SortingLayer layer) {
    // Whatever else the piece shows is bound to this sprite's order.
    spriteRenderer->sortingOrder = order;
    spriteRenderer->sortingLayer = layer;
}

// The piece counts as not ready for the pool until the delayed reset sets canBePooled again.
void Item::ResetPackageAnimation(float seconds) {
    canBePooled = false;
    Invoke(seconds, [this] { ResetAnimTransform(); });
}

void Item::ResetAnimTransform() {
    canBePooled = true;
    itemAnimTransform->SetLocalPosition(Vec3(0));
    itemAnimTransform->SetLocalEuler(Vec3(0));
    itemAnimTransform->SetLocalScale(1);
}

void Item::PlayAppearAnimation() const {
    anim->Play("bonus_appear");
}

void Item::PlayTip() const {
    anim->SetTrigger("tip");
}

void Item::PlayDestroyAnimation(std::string_view name) const {
    anim->SetTrigger(name);
}

// Half a sine wave over 0.5 seconds: the piece is 0.1 units out at 0.25 seconds and back at the
// end. The callback has its own timer at 0.05 seconds and does not wait for the nudge. The fall
// step must not be zero, since it is normalised.
void Item::DirectionAnimation(std::function<void()> callback) {
    constexpr float duration = 0.5f;
    constexpr float reach = 0.1f;
    Invoke(duration / 10, std::move(callback));
    StartRoutine([this]() -> Routine {
        const Vec2 nudge = glm::normalize(square->GetFallStep()) * reach;
        // Asked again every frame, so that the nudge gives way as soon as the piece falls, is
        // destroyed or dragging is blocked.
        const auto undisturbed = [this] { return IsAtRest() && !LevelManager::Instance->DragBlocked(); };
        for (float time = 0; time < duration && undisturbed(); time += Clock::Delta()) {
            MoveTo(square->GetPosition() + nudge * std::sin(pi * time / duration));
            co_await NextFrame();
        }
        // An early stop leaves the piece off centre. It is put back unless a fall or a swap is now
        // moving it.
        if (!falling && !LevelManager::Instance->IsSwitching()) SnapToSquare();
    });
}

bool Item::StandsOnJelly() const {
    return square && square->type == M3SquareTypes::JellyBlock;
}

// Pieces without a square are left out, so the result can be shorter than the input and its
// positions need not correspond.
std::vector<Square*> SquaresOf(const std::vector<Item*>& items) {
    std::vector<Square*> squares;
    for (const Item* item : items) {
        if (item->square) squares.push_back(item->square.Ptr());
    }
    return squares;
}

ItemRef::ItemRef(Item* item) : item(item), instanceID(item ? item->instanceID : 0) {}

// A live handle is not enough, because a pooled object outlasts its use. A reference taken at
// instanceID 41 gives null once the object is reset to 42, and Running covers the time before
// that, while it lies in the pool.
Item* ItemRef::Get() const {
    Item* piece = item.Ptr();
    return piece && piece->instanceID == instanceID && piece->Running() ? piece : nullptr;
}

// For callers that count on the piece being there; those that can do without it ask Get and test
// for null.
Item& ItemRef::operator*() const {
    if (Item* piece = Get()) return *piece;
    // The frame loop logs it and goes on, as it does for a dead handle.
    throw std::logic_error("A piece that has gone back to the pool, or was never there, was used");
}

}  // namespace egg_match

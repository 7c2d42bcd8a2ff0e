#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "egg_match/items/i_item_interface.h"
#include "egg_match/items/i_marmalade_targetable.h"
#include "egg_match/items/item_ref.h"
#include "egg_match/level/cell.h"
#include "egg_match/level/m3_types.h"
#include "egg_match/level/square_blocks.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace egg_match {

class Combine;
class FieldBoard;
class IColorableComponent;
class PlusFiveBonus;
class Square;

/// A piece on the board: what all kinds have in common. Pieces are pooled, so whatever keeps one past the call it was
/// handed in keeps an `ItemRef`, which notices that the piece has gone back to the pool or with the scene.
class Item : public Component, public IItemInterface, public IMarmaladeTargetable {
public:
    void Load(const Element& element) override;
    void OnCreate() override;
    void OnEnable() override;
    bool OnAnimationEvent(std::string_view name, std::string_view value) override;
    Node& GetSceneObject() const override { return node(); }
    Item& GetParentItem() override { return *this; }
    IItemInterface& GetTopItemInterface() { return *this; }
    /// This piece, and any that are nested in it.
    std::vector<IItemInterface*> GetItemInterfaces() const;
    /// A piece of the pool in the same state, which the square does not know of. `DestroyBehaviour` returns it.
    Item* DeepCopy() const;
    FieldBoard* GetField() const { return field.Ptr(); }
    bool IsBottom() const;

    // What a kind does
    /// The effect of swapping `item1`, which is this piece, with `item2`.
    virtual void Check(Item& /*item1*/, Item& /*item2*/) {}
    /// Resets the piece when it comes out of the pool.
    virtual void InitItem();
    virtual void PutOn(Square& place);
    virtual void OnStopFall() {}

    bool IsPlain() const { return currentType == M3ItemsTypes::NONE; }
    bool IsCombinable() const override { return Combinable; }
    bool IsExplodable() const override { return ActivateByExplosion; }
    void SetExplodable(bool explodable) override { ActivateByExplosion = explodable; }
    bool IsStaticOnStart() const override;
    bool IsAtRest() const { return !falling && !needFall && !landing && !destroying && !destroyNext; }

    // Colour
    /// A piece that has none answers a number that no other piece does.
    int GetColor() const;
    void SetColor(int color);
    void GenColor();
    bool HasColor() const;
    bool CanMatch() const { return HasColor() && !falling && !needFall && !destroying; }
    std::vector<Combine> GetMatchesAround() const;
    Item* GetLeftItem() const;
    Item* GetTopItem() const;

    // Swapping
    /// Starts a swap for a drag; `delta` is where it began minus where the pointer is, in world units.
    void SwitchDirection(Vec2 delta);
    bool AcceptsSwitch(const Item& other, bool formsCombine, bool freeMove) const;
    /// Whether the two have these types, in either order.
    bool ContainsBoth(const Item& other, M3ItemsTypes type1, M3ItemsTypes type2) const;
    bool NotContainsBoth(const Item& other, M3ItemsTypes type1, M3ItemsTypes type2) const {
        return currentType != type1 && other.currentType != type2;
    }
    /// The pointer, in the world.
    static Vec2 GetMousePosition();
    void ResetDrag();

    // Falling
    /// Starts a fall, straight on or sideways, when there is room.
    void CheckSquareBelow();
    void ReplaceCurrentSquareToFalling(Square& target);
    /// Falls to the square it has been handed.
    void StartFalling();
    /// Falls onto its square from outside the board.
    void Enter();
    void SnapToSquare();

    // Destroying and changing
    void DestroyItem(bool showScore = false, bool particles = true, Item* explodedBy = nullptr,
                     bool explEffect = false);
    /// Fades for half a second, then goes.
    void SmoothDestroy();
    void StopDestroy();
    /// The end of every destruction: becomes the bonus it owes, if any, and goes back to the pool.
    void DestroyBehaviour();
    /// Gives its square to a new piece of `nextType` and returns that.
    Item* ChangeType(bool protect, bool destroyBlock);
    Item* SetType(M3ItemsTypes newType, bool destroyBlock);
    void CheckPlusFive();
    /// Ends the protection of `dontDestroyOnThisMove`.
    void OnNextMove();

    // Looks
    SpriteRenderer& GetSpriteRenderer() const { return *spriteRenderer; }
    std::vector<Handle<SpriteRenderer>> GetSpriteRenderers() const;
    Sprite GetSprite() const;
    void SetOrder(int order, SortingLayer layer = SortingLayer::Default) override;
    void Hide(bool hide) { SetActive(!hide); }
    void HideSprites(bool hide) const { itemAnimTransform->SetActive(!hide); }
    void ResetAnimTransform();
    /// Puts the picture back at rest after some seconds.
    void ResetPackageAnimation(float seconds);
    void PlayAppearAnimation() const;
    void PlayTip() const;
    void PlayDestroyAnimation(std::string_view name) const;
    /// Nudges the piece the way it would fall. `callback` runs early in the nudge.
    void DirectionAnimation(std::function<void()> callback);

    static constexpr float scale = 0.42f;
    static constexpr int restingOrder = 2;

    M3ItemsTypes currentType = M3ItemsTypes::NONE;
    M3ItemsTypes nextType = M3ItemsTypes::NONE;  // the bonus it leaves behind
    bool Combinable = true;
    bool CombinableWithBonus = true;
    int scoreForItem = 10;
    int SpawnAmount = 0;  // the most ingredients of a kind, or +5 markers, on a board at once
    int instanceID = 0;   // new each time it comes out of the pool

    Handle<FieldBoard> field;
    Handle<Square> square;  // taken as soon as a fall towards it starts
    Handle<Square> previousSquare;
    std::optional<ItemForEditor> itemForEditor;  // what the level placed here
    Handle<Animator> anim;
    Handle<Node> itemAnimTransform;

    bool dragThis = false;
    Vec2 mousePos{0};
    bool falling = false;
    bool needFall = false;
    bool landing = false;  // has stopped, and is about to look for a match
    bool destroying = false;
    bool destroyNext = false;
    bool dontDestroyForThisCombine = false;  // a bonus that has just been made
    bool dontDestroyOnThisMove = false;
    bool animationFinished = false;
    bool canBePooled = true;  // its picture is at rest
    bool globalExplEffect = false;
    bool isTarget = false;
    bool tutorialItem = false;
    bool tutorialUsableItem = false;

protected:
    /// Breaks the cage that the piece sits in, if there is one, and calls its destruction off.
    bool BreakWire();
    bool StandsOnJelly() const;
    /// Empties its square, but remembers which one that was.
    void LeaveSquare() const;

    std::optional<int> explodedColor;  // of the piece whose explosion hit this one

private:
    /// One step of a fall. Only the side of `gate` that lies inside the board shows the piece.
    struct Waypoint {
        Vec2 destPosition;
        Handle<const Square> gate;
        bool leaving = false;  // through the gate, rather than entering by it
        bool instant = false;
    };

    Vec2 GetPosition() const { return node().LocalPosition(); }
    void MoveTo(Vec2 position) const { node().SetLocalPosition({position, 0}); }

    Routine Switching(ItemRef switchItem);
    Routine Slide(ItemRef other, bool moveOther);
    void ExchangeSquares(Item& other);
    bool IsSwitchBonus(const Item& other) const;
    void BonusesAnimation(Item& other);
    static void CheckAndChangeTypes();

    void TakeSquare(Square& target);
    void StartFallingSides();
    void CheckNearEmptySquares();
    bool CheckNearSquare(const Square* candidate) const;
    static bool GetBarrierBefore(const Square& candidate);
    std::vector<Waypoint> GenerateWaypoints(const Square& target) const;
    void StartFallingTo(std::vector<Waypoint> waypoints);
    Routine FallingCor(std::vector<Waypoint> waypoints);
    void Advance(std::vector<Waypoint>& waypoints, float stride);
    float RoomAhead() const;
    void PassGate(const Waypoint& waypoint);
    void MatchAfterLanding();

    /// Takes the piece off the board.
    void OnDestroyItem();
    Routine DestroyCor(bool showScore, bool particles, bool explEffect);

    bool ActivateByExplosion = true;
    bool StaticOnStart = false;
    std::string plusTime;  // the template of the +5 marker
    Handle<PlusFiveBonus> plusTimeObj;
    Handle<SpriteRenderer> spriteRenderer;
    Handle<IColorableComponent> colorableComponent;
    RoutineHandle fall;
};

/// The squares that pieces stand on.
std::vector<Square*> SquaresOf(const std::vector<Item*>& items);

}  // namespace egg_match

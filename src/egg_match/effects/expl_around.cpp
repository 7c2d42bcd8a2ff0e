/*
 * Runs a package's blast from three timers that all start at the call: one shows the blast and
 * pushes the pieces, one plays the sound, one removes the node. The delay must be shorter than the
 * removal time, or the node is due to go before its blast.
 */
#include "egg_match/effects/expl_around.h"

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/items/item.h"
#include "engine/anim/animator.h"

namespace egg_match {
namespace {

/// How far the pieces of each ring around the package are pushed, in their own units.
constexpr std::array forceByRing{0.f, 0.f, 0.5f, 0.3f};
constexpr float soundDelay = 0.2f;  // seconds

}  // namespace

void ExplAround::Load(const Element& element) {
    element.Read("duration", duration);
    element.Read("startParticle", startParticle);
}

void ExplAround::Explode(const Square& centre, float delay) {
    Invoke(delay, [this, &centre] {
        At("Blast").SetActive(true);
        Push(centre);
    });
    Invoke(soundDelay, [] { Effects::PlaySound("blast"); });
    Invoke(startParticle, [this] { node().Destroy(); });
}

void ExplAround::Push(const Square& centre) const {
    for (Item* item : centre.field->GetItems(false, {}, true)) {
        const Cell offset = item->square->GetCell() - centre.GetCell();
        // The ring is the larger of the two offsets: (2, -1) is ring 2 and is pushed by 0.5. Rings
        // 0 and 1 have no force, which also keeps the centre's zero offset away from normalize.
        const int ring = std::max(std::abs(offset.col), std::abs(offset.row));
        if (ring >= std::ssize(forceByRing) || forceByRing[ring] == 0) continue;

        Node& body = *item->itemAnimTransform;
        // An earlier move is stopped and the body put back to zero, so the push starts from rest.
        Tween::KillAll(body);
        body.SetLocalPosition(Vec3(0));
        item->anim->SetEnabled(false);
        const Vec2 push = glm::normalize(centre.field->ToOffset(offset)) * forceByRing[ring];
        // Two loops of half the duration: with 0.4, the piece goes out for 0.2 seconds and back
        // for 0.2.
        Tween::LocalMove(body, Vec3(push, 0), duration / 2).SetLoops(2, LoopType::Yoyo).OnComplete(item, [item] {
            item->anim->SetEnabled(true);
            item->ResetAnimTransform();
        });
    }
}

}  // namespace egg_match

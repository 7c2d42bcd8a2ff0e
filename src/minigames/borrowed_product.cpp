/*
 * Lends products out of the shared object pool and, on return, stops their tweens and physics.
 */
#include "minigames/borrowed_product.h"

#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "factory_scene/products/finished_product_view.h"
#include "framework/pool/object_pool.h"

Node& BorrowProduct(std::string_view name, Node& parent) {
    return *TryBorrowProduct(name, parent);
}

Handle<Node> TryBorrowProduct(std::string_view name, Node& parent) {
    Handle<Node> product = ObjectPool::Get("Product", name, parent);
    if (!product) return {};
    // The view is optional: Peek may give null, and then there is nothing to switch off.
    if (auto* onBelt = product->Peek<FinishedProductView>()) onBelt->SetEnabled(false);
    product->SetLocalScale(1);
    // The first child has a scale of its own, which setting the parent's does not reset.
    product->Child(0).SetLocalScale(1);
    return product;
}

void ReturnProduct(Node& product) {
    Tween::KillAll(product);
    product.Get<RigidBody>().isKinematic = true;
    product.Get<Collider>().SetEnabled(false);
    product.SetLocalScale(1);
    ObjectPool::Recycle(product);
}

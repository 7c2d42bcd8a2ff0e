/*
 * Shows one conveyor slot through a pooled node. SetProgress drives it all: it fetches a product
 * when the slot is empty, moves it along the floor's path, and at progress 1 hands it to the floor
 * and clears the slot. The next call then starts a new product. SetRandomEgg must come before that
 * start, because Start picks the pooled object by the flag.
 */
#include "factory_scene/products/product_view.h"

#include "economy/cards/random_egg_mgr.h"
#include "engine/core/enum_names.h"
#include "factory_scene/floors/floor_view.h"
#include "factory_scene/products/finished_product_view.h"
#include "factory_scene/products/product_look.h"
#include "framework/pool/object_pool.h"

namespace {
constexpr float growTime = 0.5f;
constexpr Vec3 elevatorOffset{0, 0.3f, -1};
}  // namespace

ProductView::ProductView(int slot, FloorView& floor)
    : index(slot), floorView(floor), viewType(static_cast<ProductViewType>(floor.productViewType)) {}

std::string ProductView::ProductName(int productID) const {
    return Format("{0}_{1}", EnumName(viewType), productID);
}

void ProductView::SetProgress(int productID, float progress, bool isBigProduct) {
    if (!go) Start(productID, isBigProduct);
    // The pool may have given nothing; the slot then stays empty and the next call tries again.
    if (!go) return;
    go->SetPosition(floorView.GetPathPos(progress));
    if (progress < 1) return;
    // Must come before HideAll, which clears both the node and the random egg flag that are passed
    // here.
    floorView.RecycleProduct(ProductName(productID), go->Position(), isBigProduct, isRandomEgg);
    HideAll();
}

void ProductView::Start(int productID, bool isBigProduct) {
    go = ObjectPool::GetGO("Product", isRandomEgg ? "RandomEgg" : ProductName(productID), floorView.node(), false);
    if (!go) return;
    product_look::Straighten(*go);
    // A pooled product may carry the belt's component, whose OnFrame would set a velocity while
    // this slot places the node.
    if (const auto finished = go->TryGet<FinishedProductView>()) finished->SetEnabled(false);
    model = go->Child(0);
    model->SetLocalScale(0);
    growth = Tween::Scale(*model, product_look::ModelScale(*go, isBigProduct, isRandomEgg), growTime);

    if (!isRandomEgg) return;
    RandomEggMgr::Instance().randomEgg = this;
    go->SetLayer("Ray");
    randomEggFinger = product_look::AddTapHint(*go);
}

void ProductView::HideAll() {
    product_look::RemoveTapHint(randomEggFinger);
    // Done before the test for a node, so that a flag set on an empty slot is cleared too.
    if (std::exchange(isRandomEgg, false)) RandomEggMgr::Instance().randomEgg = nullptr;
    if (!go) return;
    // Otherwise the tween would go on scaling a model that is back in the pool.
    growth.Kill();
    go->layer = Layers::standard;
    ObjectPool::Recycle(*go);
    go = model = nullptr;
}

void ProductView::ShowModel(bool show) const {
    if (model) model->SetActive(show);
}

void ProductView::EnterElevator(float time) const {
    if (go) Tween::Move(*go, go->Position() + elevatorOffset, time);
}

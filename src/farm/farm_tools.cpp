/*
 * Shared helpers for the farm: filtering nodes, filling labels, dropping buildings and borrowing
 * products. DropBuilding starts the Drop routine and returns at once, so work that must follow the
 * landing belongs in its callback. Products taken with TakeProduct go back through ReturnProduct.
 */
#include "farm/farm_tools.h"

#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "framework/pool/object_pool.h"
#include "framework/settings/lang_proxy.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/tool_mgr.h"
#include "framework/tools/util.h"
#include "framework/ui/msg_tip_window.h"
#include "framework/ui/ui_root_two_d.h"
#include "minigames/borrowed_product.h"

namespace farm {
namespace {

constexpr float fallTime = 0.2f, hopTime = 0.1f, smokeTime = 1;  // seconds
constexpr Vec3 hop{0, 0.5f, 0};

// Takes its parameters by value because the routine outlives the call that starts it. The building
// falls 10 units in 0.2 seconds, then rises 0.5 and settles in 0.1 each.
Routine Drop(Handle<Node> model, Vec3 place, std::function<void()> done) {
    model->SetPosition(place + dropHeight);
    co_await Tween::Move(*model, place, fallTime);
    ObjectPool::PlayFx("fx_SmokeBuildUnlock", smokeTime, place + hop);
    co_await Tween::Move(*model, Axis::Y, place.y + hop.y, hopTime);
    co_await Tween::Move(*model, Axis::Y, place.y, hopTime);
    if (done) done();
}

}  // namespace

// Filters its own copy, so the caller's list stays whole and the order is kept.
std::vector<Handle<Node>> Named(std::vector<Handle<Node>> nodes, std::string_view part) {
    std::erase_if(nodes, [part](const Handle<Node>& node) { return !Contains(node->name, part); });
    return nodes;
}

void SetPlainText(Label& label, const std::string& text) {
    if (const auto translation = label.TryGet<LangProxy>()) translation->SetData("");
    label.SetText(text);
}

void SetPrice(Label& label, double cost) {
    // Amounts above 0 are shown as numbers; 0 and below fall through to the word.
    if (cost > 0) return SetPlainText(label, AcNumMgr::ACNum(cost));
    Util::SetText(label, "Free");
}

void ShowNoDiamondsTip() {
    MsgTipWindow::ShowTip("Not much diamonds");
}

Vec3 FlyStart(Vec3 position, const Camera& camera) {
    // Goes by way of canvas coordinates, which the canvas then turns into world space.
    return UIRootTwoD::Instance().systemCanvas->LocalToWorld(ToolMgr::WorldPosToUI(position, camera));
}

void DropBuilding(Node& model, Vec3 place, std::function<void()> done) {
    Routines::Start(model, Drop(model, place, std::move(done)));
}

Handle<Node> TakeProduct(const std::string& name, Node& parent) {
    Node& product = BorrowProduct(name, parent);
    product.Get<Collider>().SetEnabled(false);
    product.Get<RigidBody>().isKinematic = true;
    return product;
}

void ReturnProduct(Handle<Node>& product) {
    // The leading colons reach the global function, which this namespace's function of the same
    // name hides.
    if (product) ::ReturnProduct(*product);
    product = nullptr;
}

}  // namespace farm

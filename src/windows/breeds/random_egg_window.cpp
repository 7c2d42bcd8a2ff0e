/*
 * Runs the random egg offer from hatching to the new animal's arrival. OpenWindow fills both sides
 * of the comparison, and OnOpen starts Reveal, which breaks the egg, grows the animal, shows the
 * offer and may begin the guide. Accepting, by a free use or an advertisement, ends in SuccessAD,
 * which stores the new breed, closes the window and leaves a comet to fly to the floor. The touch
 * mask raised there is lowered when that flight completes.
 */
#include "windows/breeds/random_egg_window.h"

#include "economy/cards/floor_card_info.h"
#include "economy/cards/random_egg_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "engine/anim/animator.h"
#include "engine/core/enum_names.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "factory_scene/camera_ctrl.h"
#include "factory_scene/factory_ctrl.h"
#include "factory_scene/floors/floor_view.h"
#include "framework/core/send.h"
#include "framework/pool/object_pool.h"
#include "framework/settings/sound_mgr.h"
#include "framework/time/co_delegator.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/tool_mgr.h"
#include "framework/tools/util.h"
#include "framework/ui/ui_root_two_d.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

// Seconds.
constexpr float hatchLead = 0.25f;  // the animal appears this long before the egg's clip ends
constexpr float growTime = 0.75f;
// Longer than growTime, so the animal has its full size a quarter of a second before the offer
// appears.
constexpr float offerDelay = 1;
constexpr float guideDelay = 0.5f;
constexpr float flightTime = 0.5f;

struct GradeLook {
    RandomEggRare rare = RandomEggRare::Common;
    Color color;
    const char* badge = nullptr;
    const char* effect = nullptr;
};
// Each rarity that can be looked up needs a row here, because LookOf dereferences the search
// result directly. A null badge or effect means that the grade has none.
constexpr GradeLook gradeLooks[] = {
    {RandomEggRare::Common, palette::snow, nullptr, nullptr},
    {RandomEggRare::Rare, palette::sky, "Grade_03@2x", "FX_Grade03"},
    {RandomEggRare::Epic, palette::orchid, "Grade_02@2x", "FX_Grade02"},
    {RandomEggRare::Legendary, palette::tangerine, "Grade_01@2x", "FX_Grade01"},
};

const GradeLook& LookOf(RandomEggRare rare) {
    return *std::ranges::find(gradeLooks, rare, &GradeLook::rare);
}

}  // namespace

void RandomEggWindow::OpenWindow(const RandomEggOffer& drawn) {
    const FloorInfo* floor = FactoryMgr::Instance().GetFloorInfo(drawn.floorID);
    if (!floor || !floor->cardInfo) return;

    RandomEggWindow& window = Instance();
    window.offer = drawn;
    window.accepted = false;
    // The texts and models are filled before the window opens, so the reveal has only to switch
    // pages.
    window.ShowOffer(*floor);
    WindowMgr::OpenWindow<RandomEggWindow>();
}

void RandomEggWindow::InitCtrl() {
    eggPage = At("Root/RainbowEgg");
    eggAnim = eggPage->Get<Animator>("rainbowEgg_02");
    eggAnimTime = ToolMgr::GetAnimatorClipTime(*eggAnim, "rainbowEgg_02Break");
    animals = At("Root/Animals");
    // Remembered because Reveal shrinks the node to zero and needs the original size to grow it
    // back to.
    defaultScale = animals->LocalScale();

    offerPage = At("Root/Animal");
    btnNo = offerPage->Get<Button>("Btn/btnNo");
    btnOK = offerPage->Get<Button>("Btn/btnOK");
    txtLineNo = offerPage->Get<Label>("txtTitle/txtLineNo");
    const Node& grade = offerPage->At("Grade");
    newSide = {grade.Get<Label>("txtGrade"), grade.Get<Label>("txtNewIncome"),
               grade.Get<Label>("txtNewIncome/txtProfit"), AnimalModels(*animals)};
    oldSide = {grade.Get<Label>("txtOldGrade"), grade.Get<Label>("txtOldIncome"), grade.Get<Label>("txtOldProfit"),
               AnimalModels(grade.At("Animals"))};

    btnGuide = Get<Button>("Root/Guide");
    guideLayers = {txtLineNo->Get<DrawOrder>(), newSide.txtGrade->Get<DrawOrder>(), offerPage->Get<DrawOrder>("Btn")};
    // Comes last, as it switches off the button and the layers found just above.
    HideGuide();
}

// Undoes what the previous reveal left behind: the egg hidden, the offer and the animal showing.
void RandomEggWindow::OnPreOpen() {
    eggPage->SetActive(true);
    eggAnim->SetActive(true);
    offerPage->SetActive(false);
    animals->SetActive(false);
}

void RandomEggWindow::OnOpen() {
    // A growth tween from the previous opening would otherwise go on scaling the same node.
    scaleTween.Kill();
    coDelay = CoDelegator::StartTask(this, Reveal());
}

void RandomEggWindow::OnPreClose() {
    // The offer can be answered before the guide has begun or ended, and the guide must not wait for the next egg.
    CoDelegator::StopTask(coDelay);
    HideGuide();
}

void RandomEggWindow::OnClose() {
    BaseWindow::OnClose();
    // Runs on closing whether the offer was accepted or refused.
    RandomEggMgr::Instance().ResetRandomEggTime(0);
}

void RandomEggWindow::InitMsg() {
    Listen(*btnNo, &RandomEggWindow::CloseWindow);
    Listen(*btnOK, &RandomEggWindow::OnReplaceClick);
    Listen(*btnGuide, &RandomEggWindow::OnGuideClick);
}

void RandomEggWindow::ShowOffer(const FloorInfo& floor) {
    animalType = floor.factoryInfo->refMap->AnimalType;
    const double income = floor.GetSecondIncome();
    const float oldProfit = floor.cardInfo->FloorCardExtraProfit();
    txtLineNo->SetText(NumberText(floor.Position()));

    // The current income already contains the old multiplier, so that is divided out before the
    // new one is applied: 120 at 1.2 becomes 100, and 150 with an offer of 1.5.
    ShowSide(newSide, offer.cardID, offer.rare, income / oldProfit * offer.profit, offer.profit);
    btnOK->At("Image").SetActive(!offer.isFree);
    ShowGrade();

    const RandomEggMgr& eggs = RandomEggMgr::Instance();
    const int oldCard = floor.GetProductID();
    // A multiplier of 1 or less counts as no bonus; the old side then shows as Common with a
    // multiplier of exactly 1.
    const bool hatched = oldProfit > 1;
    const RandomEggRare oldRare = hatched ? eggs.GetRareWithID(animalType, oldCard) : RandomEggRare::Common;
    ShowSide(oldSide, oldCard, oldRare, income, hatched ? eggs.GetProfit(oldRare) : 1);
}

void RandomEggWindow::ShowSide(const Side& side, int cardID, RandomEggRare rare, double income, float profit) const {
    Util::SetText(side.txtGrade, EnumName(rare));
    side.txtIncome->SetText(AcNumMgr::ACNum(income) + "/s");
    // Profits are multipliers, and the label shows just the gain: 1.5 is passed on as 0.5, and 1
    // as 0.
    side.txtProfit->SetText("+" + NumberText(profit - 1, "0%"));
    side.txtGrade->color = side.txtIncome->color = LookOf(rare).color;
    side.models.Show(animalType, cardID);
}

void RandomEggWindow::ShowGrade() const {
    Image& imgGrade = offerPage->Get<Image>("txtTitle/imgGrade");
    const char* badge = LookOf(offer.rare).badge;
    imgGrade.SetActive(badge != nullptr);
    if (badge) Util::SetSprite(imgGrade, badge);
    for (const GradeLook& look : gradeLooks) {
        // Switches the other grades' effects off as well, since the window is reused and the last
        // offer's effect may still be on.
        if (look.effect) offerPage->At(look.effect).SetActive(look.rare == offer.rare);
    }
}

// With a clip of 2 seconds, the animal starts to grow at 1.75, is full size at 2.5, the offer
// shows at 2.75 and the guide may begin at 3.25. OnPreClose can stop the routine at any of these
// waits.
Routine RandomEggWindow::Reveal() {
    SoundMgr::PlaySound("eggCrack");
    eggAnim->Play("rainbowEgg_02Break");
    co_await Seconds(eggAnimTime - hatchLead);

    eggAnim->SetActive(false);
    eggPage->Get<ParticleSystem>("FxGiftEgg").Play();
    animals->SetLocalScale(0.f);
    animals->SetActive(true);
    scaleTween = Tween::Scale(*animals, defaultScale, growTime);
    co_await Seconds(offerDelay);

    eggPage->SetActive(false);
    offerPage->SetActive(true);
    co_await Seconds(guideDelay);
    if (offer.isGuide) ShowGuide(0);
}

// The step indexes both the guide's children and guideLayers: step 1 shows child 1 and enables
// layer 1 alone. A step equal to the number of children ends the guide.
void RandomEggWindow::ShowGuide(int step) {
    curGuideID = step;
    Node& guide = btnGuide->node();
    if (step >= guide.ChildCount()) return HideGuide();

    guide.SetActive(true);
    for (int i = 0; i < guide.ChildCount(); ++i) guide.Child(i).SetActive(i == step);
    for (int i = 0; i < std::ssize(guideLayers); ++i) guideLayers[i]->SetEnabled(i == step);
}

void RandomEggWindow::HideGuide() {
    btnGuide->SetActive(false);
    for (const Handle<DrawOrder>& layer : guideLayers) layer->SetEnabled(false);
}

void RandomEggWindow::OnReplaceClick() {
    // An offer that is not free is accepted only from the advertisement's callback; a free one
    // uses up a count and goes the same way at once.
    if (!offer.isFree) return ZTAdMgr::Instance().ShowRewardAD(ADType::RandomEgg, [this] { SuccessAD(); });
    RandomEggMgr& eggs = RandomEggMgr::Instance();
    eggs.SetFreeCount(eggs.FreeCount() - 1);
    SuccessAD();
}

void RandomEggWindow::SuccessAD() {
    const FloorInfo* floor = FactoryMgr::Instance().GetFloorInfo(offer.floorID);
    // The flag lets one offer be accepted once, however often this is reached. The floor is tested
    // first, so a missing floor leaves the flag untouched.
    if (!floor || std::exchange(accepted, true)) return;

    Send::SendMsg<SendType::ShowTouchMask>(true);
    RandomEggMgr::Instance().SetProductProb(animalType, offer.rare, offer.cardID);
    floor->cardInfo->SetExtraProfit(offer.cardID, offer.profit);

    // Placed on the system canvas rather than in this window, so that it can go on flying after
    // the window closes.
    const Handle<Node> comet =
        ObjectPool::Get("Particle", "fx_RandomEggFlytoChicken", *UIRootTwoD::Instance().systemCanvas);
    comet->SetPosition(node().Position());
    // The floor's number is copied into the callback, because the offer member may hold another
    // egg by the time the camera arrives.
    CameraCtrl::Instance().SetCameraToFloor(offer.floorID,
                                            [this, comet, floorID = offer.floorID] { FlyToFloor(*comet, floorID); });
    CloseWindow();
}

void RandomEggWindow::FlyToFloor(Node& comet, int floorID) {
    // A floor that has left the screen meanwhile gets no flight, but the touch mask still has to go.
    Vec3 target = comet.LocalPosition();
    if (const Handle<FloorView> view = FactoryCtrl::Instance().FindFloorView(floorID)) {
        target = ToolMgr::WorldPosToUI(view->animalPoint->Position(), *CameraCtrl::Instance().m_camera);
    }
    // Without a view the target is the comet's own position, so the tween still runs its time and
    // completes. RefreshAnimal waits for the landing, although the new breed was stored before the
    // flight.
    Tween::LocalMove(comet, target, flightTime).OnComplete(comet, [&comet, floorID] {
        ObjectPool::Recycle(comet);
        Send::SendMsg<SendType::RefreshAnimal>(floorID);
        Send::SendMsg<SendType::ShowTouchMask>(false);
    });
}

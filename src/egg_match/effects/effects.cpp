/*
 * Creates the visual effects and sounds of the match. Templates are copied below the level
 * manager's effects node, while frequent bursts and score numbers come from the pool; both ways
 * end in the same placing step, which fits them to the board. The level manager must therefore
 * exist first, and the pool too for pooled effects.
 */
#include "egg_match/effects/effects.h"

#include "egg_match/board/field_board.h"
#include "egg_match/effects/splash_particles.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/object_pooler.h"
#include "engine/ui/label.h"
#include "framework/settings/ref_language.h"
#include "framework/settings/sound_mgr.h"

namespace egg_match {
namespace {

/// The darker shade of each egg colour.
constexpr std::array scoreColors{palette::raspberry, palette::rust, palette::cobalt, palette::forest};

constexpr float announcementTime = 1.4f;  // seconds

Node& Place(Node& effect, Vec3 position) {
    // Depth is dropped to 0, whatever the caller's position holds.
    effect.SetPosition({position.x, position.y, 0});
    effect.SetLocalScale(LevelManager::Instance->field().GetScale());
    return effect;
}

}  // namespace

Node& Effects::Make(std::string_view path, Vec3 position) {
    return Place(Scene::Instantiate(path, LevelManager::Instance->At("Effects")), position);
}

Node& Effects::Show(std::string_view path, Vec3 position, float seconds) {
    Node& effect = Make(path, position);
    // A caller may adjust the returned node, as Announce does, but mustn't keep the reference
    // beyond this delay.
    Routines::Delay(effect, seconds, [&effect] { effect.Destroy(); });
    return effect;
}

Node* Effects::ShowPooled(std::string_view name, Vec3 position) {
    Node* effect = ObjectPooler::Instance->GetPooledObject(name);
    // An empty pool gives null, and Splash and PopUpScore then show nothing.
    return effect ? &Place(*effect, position) : nullptr;
}

void Effects::Splash(Vec3 position, int color, Sprite picture) {
    if (const Node* splash = ShowPooled("FireworkSplash", position))
        splash->Get<SplashParticles>().SetColor(color, picture);
}

void Effects::PopUpScore(int points, Vec3 position, int color) {
    const Node* popUp = ShowPooled("ScorePopup", position);
    if (!popUp) return;
    Label& label = popUp->Get<Label>("Text");
    label.SetText(std::to_string(points));
    // Colour 2 gets cobalt; -1 or 4 lies outside the table and gets ink.
    label.outlineColor = color >= 0 && color < std::ssize(scoreColors) ? scoreColors[color] : palette::ink;
}

void Effects::Announce(const std::string& key) {
    // The earlier banner goes first, so a new text doesn't lie over the old one.
    if (const Handle<Node> earlier = LevelManager::Instance->Find("Effects/Announcement")) earlier->Destroy();
    Node& banner =
        Show("Prefabs/Effects/Announcement", {LevelManager::Instance->field().GetPosition(), 0}, announcementTime);
    // Undoes the board's scale that Show applied, so the text has one size on every board.
    banner.SetLocalScale(1);
    banner.Get<Label>("Body/Text").SetText(RefLanguage::GetValue(key));
}

void Effects::PlaySound(const std::string& name) {
    SoundMgr::PlaySound("EggMatch/" + name);
}

RandomSource& Effects::Chance() {
    static RandomSource source;
    return source;
}

}  // namespace egg_match

/*
 * Connects buttons, fills texts and sprites, and parses numbers. Two tables outlive the calls: one
 * ties a button to its remembered action and is shared by AddListener and RemoveListener, the
 * other keeps the sprites looked up for images.
 */
#include "framework/tools/util.h"

#include <unordered_map>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/pool/local_asset_mgr.h"
#include "framework/settings/lang_proxy.h"
#include "framework/settings/settings_mgr.h"

namespace {

/// The one action of a button, and its copies among the button's listeners.
struct ButtonAction {
    // Tells whether the button behind the map's raw pointer still exists, which the address alone
    // cannot show.
    Owner button;
    Owner owner;
    std::function<void()> wrapper;
    // What onClick.Add returned for each copy, needed to take the copies off again.
    std::vector<int> listeners;
};

std::unordered_map<const Button*, ButtonAction> btnEventActionDic;
std::unordered_map<std::string, Sprite> spriteDic;  // holds the misses too

template <class T>
bool TakeParsed(std::string_view str, std::optional<T> parsed, T& value) {
    if (!parsed) Log::Error("{} Error:the text is not a number", str);
    value = parsed.value_or(0);
    return parsed.has_value();
}

}  // namespace

void Util::AddListener(Button& btnClick, Owner owner, std::function<void()> action, bool vibrate) {
    // A new button may have the address of a dead one.
    std::erase_if(btnEventActionDic,
                  [](const auto& entry) { return !entry.second.button.Alive() || !entry.second.owner.Alive(); });
    const auto [entry, isNew] = btnEventActionDic.try_emplace(&btnClick);
    ButtonAction& stored = entry->second;
    if (isNew) {
        stored.button = btnClick;
        stored.owner = std::move(owner);
        stored.wrapper = [action = std::move(action), vibrate] {
            action();
            if (vibrate) SettingsMgr::BtnVibrate();
        };
    }
    // Uses the stored owner and wrapper, since the arguments have been moved from or may differ
    // from the remembered ones. Two calls without a RemoveListener between them make one click run
    // the action twice.
    stored.listeners.push_back(btnClick.onClick.Add(stored.owner, stored.wrapper));
}

void Util::RemoveListener(Button& btnClick) {
    const auto found = btnEventActionDic.find(&btnClick);
    // An entry whose button is dead may share its address with a new button, so it is left alone
    // until the next AddListener erases it.
    if (found == btnEventActionDic.end() || !found->second.button.Alive()) return;
    // The list is emptied as it is taken, so a second call removes nothing twice. The entry itself
    // stays, with its wrapper.
    for (const int listener : std::exchange(found->second.listeners, {})) btnClick.onClick.Remove(listener);
}

void Util::SetTextList(const Handle<Label>& text, std::string_view str, std::vector<FormatArg> objs) {
    // The label's node keeps a single LangProxy, so setting a text again replaces the data in it
    // and adds no second component.
    if (text) AddMissingComponent<LangProxy>(text->node()).SetData(std::string(str), std::move(objs));
}

void Util::SetSprite(Image& image, std::string_view spriteName, std::string_view atlasName, bool setNative) {
    // The key joins both names, as in "UI/sound03", because sprites in different atlases may share
    // a name. A missing sprite is looked up once but logged on each call.
    const auto [entry, isNew] = spriteDic.try_emplace(fmt::format("{}/{}", atlasName, spriteName));
    if (isNew) entry->second = LocalAssetMgr::Load_UISprite(atlasName, spriteName);
    image.sprite = entry->second;
    if (!image.sprite) return Log::Error("Sprite is null {}", entry->first);
    if (setNative) image.SetNativeSize();
}

void Util::SetSprite(SpriteRenderer& renderer, std::string_view spriteName, std::string_view atlasName) {
    // Goes straight to the loader and leaves spriteDic alone, unlike the version for images.
    renderer.sprite = LocalAssetMgr::Load_UISprite(atlasName, spriteName);
    if (!renderer.sprite) Log::Error("Sprite is null {}/{}", atlasName, spriteName);
}

bool Util::TryFloatParse(std::string_view str, float& value) {
    return TakeParsed(str, ParseFloat(str), value);
}

bool Util::TryDoubleParse(std::string_view str, double& value) {
    return TakeParsed(str, ParseDouble(str), value);
}

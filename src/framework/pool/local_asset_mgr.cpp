/*
 * Turns short asset names into full paths and looks them up among templates, clips, sprites and
 * text files. The template loaders meet in LoadTemplate and the text loaders in LoadText, which
 * log a failure with the path and the operation name they were given. Callers have to be ready for
 * a null pointer or an empty result.
 */
#include "framework/pool/local_asset_mgr.h"

#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/audio/audio.h"

const Element* LocalAssetMgr::Load_UI(std::string_view name) {
    return LoadTemplate(fmt::format("ui/Win_{}", name), "UIPrb_Local");
}

const Element* LocalAssetMgr::Load_Prefab(std::string_view name) {
    return LoadTemplate(fmt::format("Prefab/{}", name), "Load_UIPrefab");
}

// "Shop" becomes "ui/Shop" here and "Prefab/ui/Shop" in Load_Prefab.
const Element* LocalAssetMgr::Load_UIPrefab(std::string_view name) {
    return Load_Prefab(fmt::format("ui/{}", name));
}

// Gives back the clip's name, not its sound data.
std::optional<std::string> LocalAssetMgr::Load_Music(std::string_view name) {
    std::string clip = fmt::format("Sound/{}", name);
    if (Audio::HasClip(clip)) return clip;
    Log::Error("Failed Load_Music from {}", clip);
    return std::nullopt;
}

Sprite LocalAssetMgr::Load_UISprite(std::string_view pack, std::string_view name) {
    // The lookup uses only pack and name; "Atlas/" appears just in the error message.
    const std::string sprite = fmt::format("{}/{}", pack, name);
    if (Sprite::Exists(sprite)) return Sprite::Find(sprite);
    Log::Error("Load_UISprite: sprite = Atlas/{}, failed!", sprite);
    return {};
}

void LocalAssetMgr::Load_RefData(std::string_view name,
                                 const std::function<void(const std::optional<TextAsset>&)>& callback) {
    // On failure the callback still runs, with an empty optional.
    callback(LoadText("refdata", name, "Load_RefData"));
}

const Element* LocalAssetMgr::LoadTemplate(const std::string& path, std::string_view operation) {
    const Element* found = Templates::Find(path);
    if (!found) Log::Error("Failed {} from {}", operation, path);
    return found;
}

std::optional<TextAsset> LocalAssetMgr::LoadText(std::string_view folder, std::string_view name,
                                                 std::string_view operation) {
    const std::string path = fmt::format("{}/{}", folder, name);
    // The first extension that can be read wins, so a .txt file hides a .json file of the same
    // name. The resulting asset carries the bare name, without folder or extension.
    for (const char* extension : {".txt", ".json"}) {
        if (auto text = Assets::Read(path + extension)) return TextAsset{std::string(name), std::move(*text)};
    }
    Log::Error("Failed {} from {}", operation, path);
    return std::nullopt;
}

#pragma once

#include <functional>
#include <optional>

#include "engine/render/sprite.h"
#include "framework/core/singleton.h"
#include "framework/pool/text_asset.h"

/// Knows the folder of each kind of asset. A missing asset is logged with its path and gives nothing.
class LocalAssetMgr : public Singleton<LocalAssetMgr> {
public:
    /// "ui/Win_" + name
    static const Element* Load_UI(std::string_view name);
    /// "Prefab/" + name
    static const Element* Load_Prefab(std::string_view name);
    /// "Prefab/ui/" + name
    static const Element* Load_UIPrefab(std::string_view name);
    /// The clip "Sound/" + name, as the audio players name it.
    static std::optional<std::string> Load_Music(std::string_view name);
    /// "Atlas/" + pack + "/" + name
    static Sprite Load_UISprite(std::string_view pack, std::string_view name);
    /// "refdata/" + name; the callback runs before this returns.
    static void Load_RefData(std::string_view name,
                             const std::function<void(const std::optional<TextAsset>&)>& callback);

    /// path + "/" + name: a template, unless a `TextAsset` is asked for.
    template <class T = Element>
    static auto Load_Asset(std::string_view path, std::string_view name) {
        if constexpr (std::is_same_v<T, TextAsset>) {
            return LoadText(path, name, "Load_Asset");
        } else {
            static_assert(std::is_same_v<T, Element>);
            return LoadTemplate(fmt::format("{}/{}", path, name), "Load_Asset");
        }
    }

private:
    static const Element* LoadTemplate(const std::string& path, std::string_view operation);
    static std::optional<TextAsset> LoadText(std::string_view folder, std::string_view name,
                                             std::string_view operation);
};

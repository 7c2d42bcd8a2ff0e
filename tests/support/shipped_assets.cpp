#include "support/shipped_assets.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"

using namespace engine;

namespace {

/// The extensions of the assets that are named without them.
constexpr std::string_view extensions[] = {".xml", ".svg", ".score", ".txt", ".json"};

/// The tags of the files that hold data rather than things to copy; each kind is read by its own loader.
constexpr std::string_view dataTags[] = {"Level",    "TargetLevel",       "LevelScriptable", "TargetEditorScriptable",
                                         "Material", "SDKBundleSettings", "PoolSettings"};

/// What the start of every test copies, which stands once in a game, and the blocks, which stand only on an egg
/// match's board, where the egg match's tests put every kind.
constexpr std::string_view copiedElsewhere[] = {"Scene/", "ZTSDKBundle", "Blocks/"};

/// The tag of the first element, read without expanding the file.
std::string_view RootTag(std::string_view xml) {
    for (auto open = xml.find('<'); open != xml.npos; open = xml.find('<', open + 1)) {
        if (xml.substr(open, 4) == "<!--") {
            open = xml.find("-->", open);
        } else if (open + 1 < xml.size() && std::isalpha(static_cast<unsigned char>(xml[open + 1]))) {
            const auto end = xml.find_first_of(" \t\n/>", open);
            return xml.substr(open + 1, end - open - 1);
        }
    }
    return {};
}

}  // namespace

const std::set<std::string>& ShippedFiles() {
    static const std::set<std::string> files = [] {
        std::set<std::string> found;
        for (const std::string_view extension : extensions) {
            for (const std::string& path : Assets::List("", extension)) found.insert(path + std::string(extension));
        }
        return found;
    }();
    return files;
}

const std::set<std::string>& ShippedNames() {
    static const std::set<std::string> names = [] {
        std::set<std::string> found;
        for (const std::string& file : ShippedFiles()) {
            const std::string path = file.substr(0, file.rfind('.'));
            std::vector<std::string> names{file, path};
            for (auto slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1)) {
                names.push_back(path.substr(0, slash));
            }
            for (const std::string& name : names) {
                found.insert(name);
                for (const std::string_view folder : {"Atlas/", "Sound/"}) {
                    if (name.starts_with(folder)) found.insert(name.substr(folder.size()));
                }
            }
        }
        return found;
    }();
    return names;
}

const std::set<std::string>& AssetFolders() {
    static const std::set<std::string> folders = [] {
        std::set<std::string> found;
        for (const std::string& name : ShippedNames()) {
            if (const auto slash = name.find('/'); slash != name.npos) found.insert(name.substr(0, slash));
        }
        return found;
    }();
    return folders;
}

std::vector<std::string> DataFiles() {
    std::vector<std::string> paths = Assets::List("", ".xml");
    std::erase_if(paths, [&](const std::string& path) {
        return std::ranges::find(dataTags, RootTag(*Assets::Read(path + ".xml"))) == std::end(dataTags);
    });
    return paths;
}

std::vector<std::string> WholeTemplates() {
    std::vector<std::string> paths = Assets::List("", ".xml");
    std::string allText;
    std::erase_if(paths, [&](const std::string& path) {
        const std::string text = *Assets::Read(path + ".xml");
        allText += text;
        return std::ranges::find(dataTags, RootTag(text)) != std::end(dataTags);
    });
    std::erase_if(paths, [&](const std::string& path) {
        return Contains(allText, "template=\"" + path + "\"") || Contains(allText, "template=\"" + path + "#") ||
               std::ranges::any_of(copiedElsewhere, [&](std::string_view start) { return path.starts_with(start); });
    });
    return paths;
}

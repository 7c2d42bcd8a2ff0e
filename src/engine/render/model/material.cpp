/*
 * Turns material templates into shared, read-only objects, each loaded on the first request for
 * its name and then kept in a map for the rest of the run.
 */
#include "engine/render/model/material.h"

#include <map>

#include "engine/assets/templates.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::shared_ptr<const Material> Load(std::string_view name) {
    const Element* element = Templates::Find(fmt::format("Material/{}", name));
    if (!element) {
        Log::Error("Material/{}.xml: there is no such material", name);
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    material->name = name;
    element->Read("color", material->color);
    element->Read("unlit", material->unlit);
    element->Read("sprite", material->sprite);
    element->Read("tiling", material->tiling);
    element->ReportUnused();
    for (const Element& swap : element->children) {
        if (swap.tag != "Swap") swap.Error("a Material holds only Swap elements");
        // A Swap that leaves out `from` replaces clear, and one that leaves out `to` gives white.
        material->swaps.push_back({swap.Get("from", palette::clear), swap.Get("to", palette::white)});
        swap.ReportUnused();
    }
    return material;
}

}  // namespace

std::shared_ptr<const Material> Material::Find(std::string_view name) {
    constexpr std::string_view folder = "Material/";
    static std::map<std::string, std::shared_ptr<const Material>, std::less<>> loaded;
    // "Material/Gold" and "Gold" thus share one entry.
    if (name.starts_with(folder)) name.remove_prefix(folder.size());
    if (name.empty()) return nullptr;
    auto found = loaded.find(name);
    // A null from a failed load is stored too, so a missing material is logged once and not looked
    // for again.
    if (found == loaded.end()) found = loaded.emplace(name, Load(name)).first;
    return found->second;
}

}  // namespace engine

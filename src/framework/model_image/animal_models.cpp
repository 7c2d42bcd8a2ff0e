/*
 * Keeps one model image for each animal kind and shows only the kind asked for. The constructor
 * finds the children by name; Show gives the matching image a pooled template and then switches
 * all images on or off.
 */
#include "framework/model_image/animal_models.h"

#include "engine/core/enum_names.h"
#include "framework/model_image/zt_model_image.h"
#include "framework/pool/object_pool.h"

AnimalModels::AnimalModels(const Node& holder) {
    for (const AnimalType type : EnumValues<AnimalType>()) {
        images.emplace_back(type, holder.Get<Zentra::ZTModelImage>(Format("ModelImage_{0}", EnumName(type))));
    }
}

void AnimalModels::Show(AnimalType type, int breed, std::string_view modelName) const {
    const std::string name = modelName.empty() ? Format("{0}_{1}", EnumName(type), breed) : std::string(modelName);
    for (const auto& [kind, image] : images) {
        // The template is set before the image is switched on, so a hidden image starts with the
        // new model.
        if (kind == type && breed != 0)
            image->SetObjectTemplate(ObjectPool::GetZTModelImageTemplate(EnumName(type), name));
        image->SetActive(kind == type);
    }
}

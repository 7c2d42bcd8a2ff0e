/*
 * Turns an animal's kind and id into a picture in a window, and its kind into a translated name,
 * using the enum's name both for the pool's path and for the language key.
 */
#include "events/windows/animal_display.h"

#include "engine/core/enum_names.h"
#include "events/shared/event_scene.h"
#include "events/shared/letter_case.h"
#include "framework/model_image/animal_models.h"
#include "framework/model_image/zt_model_image.h"
#include "framework/pool/object_pool.h"
#include "framework/settings/ref_language.h"

namespace animal_display {

void Show(const Node& holder, AnimalType type, int animalID) {
    AnimalModels(holder.At("Animals")).Show(type, animalID);
}

void ShowIn(const Node& view, AnimalType type, int animalID) {
    const auto model = ObjectPool::GetZTModelImageTemplate(EnumName(type), event_scene::ModelName(type, animalID));
    view.Get<Zentra::ZTModelImage>().SetObjectTemplate(model);
}

std::string LowerCaseName(AnimalType type) {
    // Lowered after the translation, because the language key needs the enum name's own spelling.
    return ToLowerCase(RefLanguage::GetValue(std::string(EnumName(type))));
}

}  // namespace animal_display

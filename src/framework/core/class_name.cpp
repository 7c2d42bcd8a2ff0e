/*
 * Cuts a type's qualified name after its last colon: "MergeGame::Board" gives "Board".
 */
#include "framework/core/class_name.h"

#include "engine/core/handle.h"

std::string ClassName(const std::type_info& type) {
    const std::string qualified = engine::TypeName(type);
    const auto colon = qualified.rfind(':');
    return colon == std::string::npos ? qualified : qualified.substr(colon + 1);
}

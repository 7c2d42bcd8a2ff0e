/*
 * Keeps a skin's unlock flag under a save key made from its index, such as "3_key", so index has
 * to be initialised before the flag.
 */
#include "economy/factories/factory_skin_info.h"

FactorySkinInfo::FactorySkinInfo(int skinIndex) : index(skinIndex), m_isUnlock(GetKey(), false) {}

std::string FactorySkinInfo::GetKey() const {
    return std::to_string(index) + "_key";
}

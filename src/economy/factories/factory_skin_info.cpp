#include "economy/factories/factory_skin_info.h"

#include "framework/save/local_save.h"

FactorySkinInfo::FactorySkinInfo(int skinIndex)
    : index(skinIndex), m_isUnlock(LocalSave::GetBool(GetKey(), false, false)) {}

void FactorySkinInfo::SetIsUnlock(bool value) {
    m_isUnlock = value;
    LocalSave::SetBool(GetKey(), value);
}

std::string FactorySkinInfo::GetKey() const {
    return std::to_string(index) + "_key";
}

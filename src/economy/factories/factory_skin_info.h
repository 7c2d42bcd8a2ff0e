#pragma once

#include <string>

#include "framework/save/zt_values.h"

/// One conveyor skin; it changes the look only.
class FactorySkinInfo {
public:
    explicit FactorySkinInfo(int skinIndex);

    bool IsUnlock() const { return m_isUnlock.Value(); }
    void SetIsUnlock(bool value) { m_isUnlock.SetValue(value); }
    void Unlock() { SetIsUnlock(true); }
    std::string GetKey() const;

    int index;

private:
    ZTBool m_isUnlock;
};

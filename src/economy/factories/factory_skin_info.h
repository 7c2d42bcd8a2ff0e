#pragma once

#include <string>

/// One conveyor skin; it changes the look only.
class FactorySkinInfo {
public:
    explicit FactorySkinInfo(int skinIndex);

    bool IsUnlock() const { return m_isUnlock; }
    void SetIsUnlock(bool value);
    void Unlock() { SetIsUnlock(true); }
    std::string GetKey() const;

    int index;

private:
    bool m_isUnlock;
};

#pragma once

#include <string>

enum class TipType { Guide, News, Gift };

/// One bubble of the HUD's tip column.
class TipInfo {
public:
    explicit TipInfo(TipType type) : tipType(type) {}
    virtual ~TipInfo() = default;

    virtual void Use() { canUse = false; }
    /// Hands the tip back to its group; its window calls this as it closes.
    virtual void Recycle() { canUse = true; }
    virtual void m_Update() {}
    virtual std::string GetIconStr(bool /*isBtnIcon*/, int /*factoryID*/) const { return "tip!03"; }

    TipType tipType;
    bool canUse = true;
};

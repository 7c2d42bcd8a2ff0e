#pragma once

#include "economy/tables/ref_manager_card.h"
#include "framework/data/ref_table.h"

/// A level that manager cards of one rarity can reach.
class RefManagerCardLv : public RefTable<RefManagerCardLv> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        Level = GetInt("Level");
        Rarity = GetEnum<ManagerCardRarity>("Rarity");
        Exp = GetInt("Exp");
    }

    int Index = 0;
    int Level = 0;
    ManagerCardRarity Rarity{};
    int Exp = 0;  // the pieces that it takes
};

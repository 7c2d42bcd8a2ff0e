/*
 * Holds one achievement row, keyed by `Index`, and fills it from the table's columns by name.
 */
#pragma once

#include "framework/data/ref_table.h"

enum class AchievementType { Product };

/// A production goal of one world.
class RefAchievement : public RefTable<RefAchievement> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        // Has to come first: the getters below take only a column name and rely on the cells
        // handed over here.
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        WorldID = GetInt("WorldID");
        // The leading `::` picks the enum, which the member of the same name hides inside the
        // class.
        AchievementType = GetEnum<::AchievementType>("AchievementType");
        Desc = GetString("Desc");
        ProductID = GetInt("ProductID");
        Condition = GetInt("Condition");
        Profit = GetFloat("Profit");
        Difficulty = GetFloat("Difficulty");
        Icon = GetString("Icon");
    }

    int Index = 0;
    int WorldID = 0;
    ::AchievementType AchievementType{};
    std::string Desc;
    int ProductID = 0;  // 0 for any
    int Condition = 0;
    float Profit = 0;
    float Difficulty = 0;  // multiplies Condition
    std::string Icon;
};

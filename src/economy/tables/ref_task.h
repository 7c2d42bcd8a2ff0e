#pragma once

#include "framework/data/ref_table.h"

enum class TaskType { Nothing, SignInDay, GradeNum, BestScore, GameTimes, ReliveTimes };

/// A task that shop goods can depend on. The game ships no such table.
class RefTask : public RefTable<RefTask> {
public:
    std::string GetFirstKeyName() const override { return "TaskId"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        TaskId = GetInt("TaskId");
        TaskType = GetEnum<::TaskType>("TaskType");
        Condition = GetInt("Condition");
    }

    int TaskId = 0;
    ::TaskType TaskType{};
    int Condition = 0;
};

#pragma once

#include "framework/core/singleton.h"

/// The tasks that shop goods can depend on. The game defines none, so such goods are never available.
class TaskMgr : public Singleton<TaskMgr> {
public:
    bool TaskHasComplete(int taskId) const;
};

/*
 * Logs each task asked about as an error and answers no.
 */
#include "economy/shop/task_mgr.h"

bool TaskMgr::TaskHasComplete(int taskId) const {
    Log::Error("taskinfo is null:{}", taskId);
    return false;
}

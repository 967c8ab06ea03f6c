/*
 * Holds the one task object that progress windows ask for, null until it is set.
 */
#include "dialogs/core/library/ProgressTasks.h"

namespace dialogs {

namespace {
IProgressTasks* tasks = nullptr;
} // namespace

IProgressTasks* ProgressTasks() {
    return tasks;
}

void SetProgressTasks(IProgressTasks* Tasks) {
    tasks = Tasks;
}

} // namespace dialogs

#pragma once

#include <functional>

enum class TaskResult { Completed, Canceled, Faulted };

/// Told once how a service's task has ended, on whichever thread ended it.
using TaskCompletion = std::function<void(TaskResult)>;

#pragma once

#include "base/main_queue.h"
#include "sdk/task.h"

namespace Quillmoor {

/// A completion that any thread may call. `handler` then runs at the start of a frame, in the order of the calls.
[[nodiscard]] inline TaskCompletion OnMainThread(TaskCompletion handler) {
    return [ticket = MainQueue::Current().BeginWork(), handler = std::move(handler)](TaskResult result) {
        ticket.Post([handler, result] { handler(result); });
    };
}

} // namespace Quillmoor

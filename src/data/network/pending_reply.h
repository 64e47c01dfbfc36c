#pragma once

#include "sdk/backend.h"

#include <atomic>
#include <memory>

/// Carries the outcome of one server call from the backend's thread to the routine that waits for it.
class PendingReply {
public:
    /// For the backend to call, once. It may outlive this object.
    [[nodiscard]] BackendFunctions::Completion Completion() const {
        return [outcome = m_Outcome](std::optional<std::string> reply) {
            outcome->text = std::move(reply).value_or("");
            outcome->isDone = true;
        };
    }

    [[nodiscard]] bool IsDone() const { return m_Outcome->isDone; }
    /// Only once it is done. Empty when the call failed.
    [[nodiscard]] const std::string& Text() const { return m_Outcome->text; }

private:
    struct Outcome {
        std::string text;
        std::atomic<bool> isDone = false;
    };

    std::shared_ptr<Outcome> m_Outcome = std::make_shared<Outcome>();
};

#pragma once

#include "sdk/task.h"

#include <string>

/// The online services of the engine's vendor. The game only starts them.
class VendorServices {
public:
    virtual ~VendorServices() = default;

    /// May throw a `std::exception`.
    virtual void Initialize(const std::string& environment, TaskCompletion completion) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
};

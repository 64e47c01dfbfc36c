#pragma once

#include "base/log.h"
#include "base/per_run.h"
#include "base/record.h"
#include "framework/objects/type.h"
#include "platform/io/assets.h"

namespace Quillmoor {

/// A described record that is read once from the built-in file named after its class, such as "AdsSetting.json".
template <class T>
class SettingsAsset {
public:
    /// The defaults, with a logged error, when the file is missing or broken.
    [[nodiscard]] static T& Instance() {
        static PerRun<std::optional<T>> instance;
        if (!*instance) {
            const std::string file = TypeName(TypeOf<T>()) + ".json";
            *instance = ParseRecord<T>(Resources::Current().Read(file).value_or(""));
            if (!*instance) {
                Log::Error("Cannot read the settings {0}", file);
                instance->emplace();
            }
        }
        return **instance;
    }
};

} // namespace Quillmoor

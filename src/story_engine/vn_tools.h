#pragma once

#include "framework/resources/resource_manager.h"
#include "platform/graphics/texture.h"

namespace Quillmoor {

/// Where the story layers take their art and names from.
class VNTools {
public:
    enum class kRESOURCE_PATH { AseetBundle, ResourcesFolder };

    VNTools() = delete;

    static void Initialization() { SetResourcePath(kRESOURCE_PATH::AseetBundle); }
    [[nodiscard]] static kRESOURCE_PATH ResourcePath() { return *s_ResourcePath; }
    static void SetResourcePath(kRESOURCE_PATH source) { *s_ResourcePath = source; }

    /// From that bundle, or from the built-in resources at the same path. What is missing is empty.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Load(Name bundle, std::string_view path, std::string_view extension) {
        ResourceManager& resources = ResourceManager::Instance();
        return ResourcePath() == kRESOURCE_PATH::ResourcesFolder ? resources.LoadResource<T>(path)
                                                                 : resources.LoadBundle<T>(bundle, path, extension);
    }
    /// For a picture that ought to be there: the story goes on without it, and the log names it once.
    [[nodiscard]] static std::shared_ptr<Texture> LoadPicture(Name bundle, std::string_view path);
    /// From the downloaded text table, or from the built-in one.
    [[nodiscard]] static std::string GetText(int code);

private:
    static inline PerRun<kRESOURCE_PATH> s_ResourcePath;
};

} // namespace Quillmoor

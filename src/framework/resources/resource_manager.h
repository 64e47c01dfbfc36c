#pragma once

#include "framework/objects/name.h"
#include "framework/objects/singleton.h"
#include "platform/io/assets.h"

class Atlas;

namespace Quillmoor {

/// Turns names into assets, from the built-in resources or from the open bundles. What is missing is empty.
class ResourceManager final : public SingletonSceneObject<ResourceManager> {
public:
    /// `path` has no extension.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> LoadResource(std::string_view path) {
        return Resources::Current().Load<T>(path);
    }

    /// `bundleName` may be in any case; `path` starts at the bundles' asset root.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> LoadBundle(Name bundleName, std::string_view path, std::string_view extension) {
        AssetSource* bundle = FindBundle(bundleName);
        return bundle ? bundle->Load<T>(AssetPath(path, extension)) : nullptr;
    }

    [[nodiscard]] std::optional<std::string> LoadBundleJson(Name bundleName, std::string_view path);
    [[nodiscard]] std::optional<std::string> LoadResourceJson(std::string_view path);
    [[nodiscard]] std::shared_ptr<Atlas> LoadBundleAtlas(Name bundleName, std::string_view filePath,
                                                         std::string_view extension);

    /// Hands `callback`, in a later frame, the text of a file in the app's read-only data folder.
    void ReadTextFile(std::string path, std::function<void(const std::string&)> callback);

private:
    [[nodiscard]] static AssetSource* FindBundle(std::string_view bundleName);
    [[nodiscard]] static std::string AssetPath(std::string_view path, std::string_view extension);
};

} // namespace Quillmoor

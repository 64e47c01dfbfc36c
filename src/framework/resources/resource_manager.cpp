/*
 * Finds assets in bundles and in the built-in resources, and reads tables and files as text. A
 * bundle load passes through `FindBundle` and `AssetPath`, and with a bundle type other than
 * `Server` it finds nothing. Both JSON readers share one helper, which asks for the sheet type
 * before it loads.
 */
#include "framework/resources/resource_manager.h"

#include "base/text.h"
#include "framework/bundles/asset_bundle_setting.h"
#include "framework/bundles/bundle_manager.h"
#include "platform/graphics/atlas.h"

namespace Quillmoor {

namespace {

/// With the sheet type `Always` a table comes from the designers' spreadsheets alone, and a built game has none.
template <class Load>
std::optional<std::string> UnlessFromSheet(const Load& load) {
    // The two results without a table differ: an empty string means that no asset was looked for,
    // `nullopt` that one was and is missing.
    if (AssetBundleSetting::Instance().GetSheetType() == kSHEET_TYPE::Always)
        return std::string();
    const std::shared_ptr<TextAsset> asset = load();
    return asset ? std::optional(asset->text) : std::nullopt;
}

// The parameters are values because the routine outlives the call that starts it, and references
// could dangle by the next frame.
Routine ReadInNextFrame(std::string path, std::function<void(const std::string&)> callback) {
    co_await NextFrame();
    // A file that cannot be read still leads to a call, with an empty text.
    callback(Resources::Current().Read(path).value_or(""));
}

} // namespace

std::optional<std::string> ResourceManager::LoadBundleJson(Name bundleName, std::string_view path) {
    return UnlessFromSheet([&] { return LoadBundle<TextAsset>(bundleName, path, ".json"); });
}

std::optional<std::string> ResourceManager::LoadResourceJson(std::string_view path) {
    return UnlessFromSheet([&] { return LoadResource<TextAsset>(path); });
}

std::shared_ptr<Atlas> ResourceManager::LoadBundleAtlas(Name bundleName, std::string_view filePath,
                                                        std::string_view extension) {
    return LoadBundle<Atlas>(bundleName, filePath, extension);
}

void ResourceManager::ReadTextFile(std::string path, std::function<void(const std::string&)> callback) {
    if (callback)
        StartRoutine(ReadInNextFrame(std::move(path), std::move(callback)));
}

AssetSource* ResourceManager::FindBundle(std::string_view bundleName) {
    if (AssetBundleSetting::Instance().GetBundleType() != kBUNDLE_TYPE::Server)
        return nullptr;
    return BundleManager::Instance().FindBundle(ToLower(bundleName));
}

// No separator is added between the parts, so each slash has to be in the setting or in `path`.
std::string ResourceManager::AssetPath(std::string_view path, std::string_view extension) {
    return std::string(AssetBundleSetting::Instance().m_BundleResourcePath).append(path).append(extension);
}

} // namespace Quillmoor

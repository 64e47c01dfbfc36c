#include "platform/io/asset_bundle.h"

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& path) {
    auto file = BundleFile::Open(path);
    return file ? std::make_shared<AssetBundle>(std::move(file)) : nullptr;
}

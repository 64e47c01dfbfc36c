#pragma once

#include "base/bundle_file.h"

/// An open bundle. Its assets are read when they are asked for.
class AssetBundle final {
public:
    /// Empty when the file is missing or damaged.
    [[nodiscard]] static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& path);

    explicit AssetBundle(std::unique_ptr<BundleFile> file) : m_File(std::move(file)) {}

private:
    std::unique_ptr<BundleFile> m_File;
};

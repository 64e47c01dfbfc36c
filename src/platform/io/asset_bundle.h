#pragma once

#include "base/bundle_file.h"
#include "platform/io/assets.h"

/// An open bundle. Its assets are read when they are asked for.
class AssetBundle final : public AssetSource {
public:
    /// Empty when the file is missing or damaged.
    [[nodiscard]] static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& path);

    explicit AssetBundle(std::unique_ptr<BundleFile> file) : m_File(std::move(file)) {}

    [[nodiscard]] bool Contains(const std::string& path) const override;
    [[nodiscard]] std::optional<std::string> Read(const std::string& path) const override;

    /// Closes the file and lets go of the loaded assets; one that is still shown lasts until its holder is gone.
    void Unload();
    [[nodiscard]] bool IsLoaded() const { return m_File != nullptr; }

private:
    std::unique_ptr<BundleFile> m_File;
};

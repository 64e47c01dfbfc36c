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
    [[nodiscard]] std::optional<std::string> ReadStart(const std::string& path, std::size_t count) const override;
    /// It keeps the file open.
    [[nodiscard]] Reader ReaderOf(const std::string& path) const override;

    /// Lets go of the file and of the loaded assets. One that is still shown lasts, with the file, until its holder is
    /// gone.
    void Unload();
    [[nodiscard]] bool IsLoaded() const { return m_File != nullptr; }

private:
    std::shared_ptr<const BundleFile> m_File;
};

/*
 * Answers each query from one shared bundle file, and as if the bundle were empty once `Unload`
 * has dropped it.
 */
#include "platform/io/asset_bundle.h"

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& path) {
    auto file = BundleFile::Open(path);
    return file ? std::make_shared<AssetBundle>(std::move(file)) : nullptr;
}

bool AssetBundle::Contains(const std::string& path) const {
    return m_File && m_File->Contains(path);
}

std::optional<std::string> AssetBundle::Read(const std::string& path) const {
    return m_File ? m_File->Read(path) : std::nullopt;
}

std::optional<std::string> AssetBundle::ReadStart(const std::string& path, std::size_t count) const {
    return m_File ? m_File->ReadStart(path, count) : std::nullopt;
}

AssetSource::Reader AssetBundle::ReaderOf(const std::string& path) const {
    // Captures the file rather than `this`, so a reader handed out earlier still works after
    // `Unload` or the bundle's end.
    return [file = m_File, path]() -> std::optional<std::string> { return file ? file->Read(path) : std::nullopt; };
}

void AssetBundle::Unload() {
    ForgetLoaded();
    m_File.reset();
}

/*
 * Finds assets by path, keeps what was loaded, and drops it when nobody else holds it. `LoadAs`
 * looks in the source's own map before it asks the virtual `Contains` and the loader. Sources
 * enter themselves in one global list, which the unloading walks.
 */
#include "platform/io/assets.h"

#include "base/files.h"
#include "base/text.h"

namespace {

// Plain pointers, kept valid by the constructor and destructor of `AssetSource`.
std::vector<AssetSource*> s_Sources;
bool s_IsUnloadRequested = false;

bool IsFile(const std::filesystem::path& path) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

std::shared_ptr<TextAsset> TextAsset::Load(AssetSource& source, const std::string& path) {
    std::optional<std::string> text = source.Read(path);
    if (!text)
        return nullptr;
    auto asset = std::make_shared<TextAsset>();
    asset->text = std::move(*text);
    return asset;
}

AssetSource::AssetSource() {
    s_Sources.push_back(this);
}

AssetSource::~AssetSource() {
    std::erase(s_Sources, this);
}

void AssetSource::RequestUnloadUnused() {
    s_IsUnloadRequested = true;
}

void AssetSource::UnloadUnusedIfRequested() {
    // An unloaded asset may have been the last to hold another, hence the passes.
    while (std::exchange(s_IsUnloadRequested, false)) {
        for (AssetSource* source : s_Sources) {
            // A count of 1 means that only this map holds the asset. If A holds B and B is visited
            // first, the first pass drops A, the second B, and a third finds nothing and ends the
            // loop.
            if (std::erase_if(source->m_Loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0)
                s_IsUnloadRequested = true;
        }
    }
}

std::shared_ptr<Asset> AssetSource::LoadAs(std::type_index type, std::string_view path, std::string_view extensions,
                                           Loader load) {
    for (const std::string_view extension : Split(extensions)) {
        // For ".json .txt", "a" tries "a.json" and then "a.txt", while "a.txt" tries "a.txt.json"
        // before itself.
        const std::string file = std::string(path).append(path.ends_with(extension) ? "" : extension);
        // The type is part of the key, so one file loaded as two kinds gives two assets and the
        // cast in `Load` stays right.
        if (const auto loaded = m_Loaded.find({file, type}); loaded != m_Loaded.end())
            return loaded->second;
        if (!Contains(file))
            continue;
        // The first file that exists settles the search, even when it is broken. A failure is not
        // remembered, so the next call loads again.
        std::shared_ptr<Asset> asset = load(*this, file);
        if (asset) {
            asset->SetName(std::filesystem::path(file).stem());
            m_Loaded.emplace(std::pair(file, type), asset);
        }
        return asset;
    }
    return nullptr;
}

bool Resources::Contains(const std::string& path) const {
    return IsFile(Locate(path));
}

std::optional<std::string> Resources::Read(const std::string& path) const {
    return ReadFile(Locate(path));
}

std::optional<std::string> Resources::ReadStart(const std::string& path, std::size_t count) const {
    return ReadFile(Locate(path), count);
}

AssetSource::Reader Resources::ReaderOf(const std::string& path) const {
    // The folder is chosen now, not at each reading, and the path is held by value so that the
    // reader needs no source.
    return [file = Locate(path)] { return ReadFile(file); };
}

std::filesystem::path Resources::Locate(const std::string& path) const {
    std::filesystem::path file;
    for (const std::filesystem::path& folder : m_Folders) {
        file = folder / path;
        if (IsFile(file))
            break;
    }
    // If no folder has the file, this is its path in the last one, or an empty path when there are
    // no folders.
    return file;
}
